#include "AppGuideView.h"

#include "AppModel.h"
#include "BundleBaseName.h"

namespace velmora {

AppGuideView::AppGuideView(AppModel &model, const QString &appURL, const QString &appPath, QWidget *parent)
    : PlaceholderScreen(model, true, parent)
    , m_appURL(appURL)
    , m_appPath(appPath)
{
}

bool AppGuideView::performPrimaryAction()
{
    const QList<AppGuideStep> steps = m_model.buildSteps(m_appURL);
    const int index = m_model.currentStepIndex();
    if (m_model.showingAppCompletion() || index < 0 || index >= steps.size())
        return false;
    m_model.guideToSettings(steps.at(index).definition, true);
    return true;
}

void AppGuideView::fill()
{
    const auto &inspection = m_model.inspection();
    const bool inspected = inspection && m_model.inspectedAppURL() == m_appPath;
    setTitle(inspected && !inspection->displayName.isEmpty() ? inspection->displayName : bundleBaseName(m_appPath));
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
