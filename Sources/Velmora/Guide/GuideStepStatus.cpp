#include "GuideStepStatus.h"

#include "AppModel.h"

namespace velmora {

GuideStepStatus GuideStepStatus::of(const AppModel &model, const QString &permissionID, const QString &appPath)
{
    const LivePermissionStatus live = model.liveStatus(permissionID, appPath);
    // The mark is read only when the settings window does not already say yes.
    const bool marked = live != LivePermissionStatus::enabled && model.grants().isMarked(permissionID, appPath);
    return {live, marked};
}

} // namespace velmora
