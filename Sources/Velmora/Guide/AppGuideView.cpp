#include "AppGuideView.h"

#include "AppModel.h"
#include "BundleBaseName.h"
#include "HeroAppDragCard.h"
#include "PlaceholderCardInputs.h"

namespace velmora {

AppGuideView::AppGuideView(AppModel &model, const QString &appURL, const QString &appPath, QWidget *parent)
    : PlaceholderScreen(model, true, parent)
    , m_appURL(appURL)
    , m_appPath(appPath)
    , m_card(new HeroAppDragCard({}, this))
{
    m_card->hide();
    setCard(m_card);
    m_card->setOnClickHint([this] { performPrimaryAction(); });
    m_card->setOnDragEnded([this](const QStringList &urls, bool accepted) {
        if (accepted && !urls.isEmpty() && !m_cardPermissionID.isEmpty())
            m_model.markGranted(m_cardPermissionID, urls);
    });
}

std::optional<AppGuideStep> AppGuideView::currentStep() const
{
    const QList<AppGuideStep> steps = m_model.buildSteps(m_appURL);
    const int index = m_model.currentStepIndex();
    if (m_model.showingAppCompletion() || index < 0 || index >= steps.size())
        return std::nullopt;
    return steps.at(index);
}

QString AppGuideView::appName() const
{
    const auto &inspection = m_model.inspection();
    const bool inspected = inspection && m_model.inspectedAppURL() == m_appPath;
    return inspected && !inspection->displayName.isEmpty() ? inspection->displayName : bundleBaseName(m_appPath);
}

bool AppGuideView::performPrimaryAction()
{
    const std::optional<AppGuideStep> step = currentStep();
    if (!step)
        return false;
    m_model.guideToSettings(step->definition, true);
    return true;
}

void AppGuideView::updateCard()
{
    const std::optional<AppGuideStep> step = currentStep();
    const bool shown = step && step->definition.dragSupported;
    if (shown) {
        m_cardPermissionID = step->id();
        m_card->setInputs(PlaceholderCardInputs::guideCard(m_model, m_appPath, appName(), step->definition));
    }
    showCard(m_card, shown);
}

void AppGuideView::fill()
{
    setTitle(appName());
    updateCard();
    const QList<AppGuideStep> steps = m_model.buildSteps(m_appURL);
    for (int i = 0; i < steps.size(); ++i) {
        const PermissionDefinition &definition = steps.at(i).definition;
        const bool granted = m_model.grants().isMarked(definition.id, m_appPath);
        const QString mark = granted ? QStringLiteral("✓ ") : QString();
        const bool current = !m_model.showingAppCompletion() && i == m_model.currentStepIndex();
        addButton(mark + definition.localizedTitle(m_model.language()),
                  [this, i] { m_model.selectGuideStep(i, m_appURL, true); }, current);
    }
    addButton(m_model.t(QStringLiteral("menu.openCurrentSettings")), [this] { performPrimaryAction(); });
}

} // namespace velmora
