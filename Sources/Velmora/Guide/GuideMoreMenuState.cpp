#include "GuideMoreMenuState.h"

#include "AppModel.h"
#include "GuideState.h"

namespace velmora {

GuideMoreMenuState GuideMoreMenuState::derive(const AppModel &model, const QString &appURL, const QString &appName,
                                              int completedCount)
{
    GuideMoreMenuState state;
    state.openApp = {QStringLiteral("common.openAppNamed"), {appName}};
    // The same guard as the app's name: another app's inspection says nothing of this one.
    const AppInspection *inspection = GuideState::inspectionOf(model, appURL);
    if (inspection && inspection->bundleIdentifier && !inspection->bundleIdentifier->isEmpty())
        state.bundleIdentifier = inspection->bundleIdentifier;
    state.showsReset = completedCount > 0;
    return state;
}

} // namespace velmora
