#pragma once

#include "InstalledApp.h"

#include <QUuid>

namespace velmora {

// The new-application banner; a fresh id per announcement.
struct NewAppNotice {
    QUuid id;
    InstalledApp app;

    bool operator==(const NewAppNotice &) const = default;
};

} // namespace velmora
