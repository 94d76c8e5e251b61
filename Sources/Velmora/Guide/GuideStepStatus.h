#pragma once

#include "LivePermissionStatus.h"

#include <QString>

namespace velmora {

class AppModel;

// What the guide knows of one permission for its application. Granted: the settings window shows
// the switch on, or else the person marked it. Listed but off counts only while not granted.
struct GuideStepStatus {
    LivePermissionStatus liveStatus = LivePermissionStatus::unknown;
    bool isMarked = false;

    bool isLiveEnabled() const { return liveStatus == LivePermissionStatus::enabled; }
    bool isGranted() const { return isLiveEnabled() || isMarked; }
    bool isDisabledInList() const { return liveStatus == LivePermissionStatus::disabledInList && !isGranted(); }

    static GuideStepStatus of(const AppModel &model, const QString &permissionID, const QString &appPath);

    bool operator==(const GuideStepStatus &) const = default;
};

} // namespace velmora
