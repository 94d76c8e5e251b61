#include "PermissionStageView.h"

#include "AppModel.h"

namespace velmora {

PermissionStageView::PermissionStageView(AppModel &model, const QString &permissionID, QWidget *parent)
    : PlaceholderScreen(model, true, parent)
    , m_permissionID(permissionID)
{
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

void PermissionStageView::fill()
{
    setTitle(m_model.shortPaneTitle(m_permissionID));
    for (const InstalledApp &app : m_model.agentApps()) {
        const bool granted = m_model.grants().isMarked(m_permissionID, app.url);
        addButton((granted ? QStringLiteral("✓ ") : QString()) + app.name,
                  [this, path = app.url] { m_model.toggleGrant(m_permissionID, path); });
    }
    addButton(m_model.t(QStringLiteral("menu.openCurrentSettings")), [this] { performPrimaryAction(); }, true);
}

} // namespace velmora
