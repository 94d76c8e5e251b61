#pragma once

#include <QString>

namespace velmora {

// One step of the guide as the progress header draws it.
struct GuideProgressSegment {
    int index = 0;       // the step's position in the guide's steps
    QString id;          // the permission id
    QString title;       // the permission's short title
    bool dragSupported = false;
    bool isDone = false;
    bool isDisabledInList = false;

    bool operator==(const GuideProgressSegment &) const = default;
};

} // namespace velmora
