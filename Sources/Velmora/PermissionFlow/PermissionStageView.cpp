#include "PermissionStageView.h"

#include "AppModel.h"
#include "BatchHeroDragCard.h"
#include "PlaceholderCardInputs.h"

namespace velmora {

PermissionStageView::PermissionStageView(AppModel &model, const QString &permissionID, QWidget *parent)
    : PlaceholderScreen(model, true, parent)
    , m_permissionID(permissionID)
    , m_card(new BatchHeroDragCard({}, this))
{
    m_card->hide();
    setCard(m_card);
    m_card->setOnClickHint([this] { performPrimaryAction(); });
    m_card->setOnDragEnded([this](const QStringList &urls, bool accepted) {
        if (accepted && !urls.isEmpty())
            m_model.markGranted(m_permissionID, urls);
    });
}

void PermissionStageView::setPermissionID(const QString &permissionID)
{
    if (permissionID == m_permissionID)
        return;
    m_permissionID = permissionID;
    scheduleRefill();
}

bool PermissionStageView::performPrimaryAction()
{
    if (!m_model.config())
        return false;
    const auto definition = m_model.config()->permission(m_permissionID);
    if (!definition)
        return false;
    m_model.guideToSettings(*definition, true);
    return true;
}

void PermissionStageView::updateCard()
{
    const auto definition = m_model.config() ? m_model.config()->permission(m_permissionID) : std::nullopt;
    const BatchHeroDragCardInputs inputs = PlaceholderCardInputs::stageCard(m_model, m_permissionID);
    const bool shown = definition && definition->dragSupported && !inputs.apps.isEmpty();
    if (shown)
        m_card->setInputs(inputs);
    showCard(m_card, shown);
}

void PermissionStageView::fill()
{
    setTitle(m_model.shortPaneTitle(m_permissionID));
    updateCard();
    for (const InstalledApp &app : m_model.agentApps()) {
        const bool granted = m_model.grants().isMarked(m_permissionID, app.url);
        addButton((granted ? QStringLiteral("✓ ") : QString()) + app.name,
                  [this, path = app.url] { m_model.toggleGrant(m_permissionID, path); });
    }
    addButton(m_model.t(QStringLiteral("menu.openCurrentSettings")), [this] { performPrimaryAction(); }, true);
}

} // namespace velmora
