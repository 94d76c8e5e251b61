#pragma once

#include <QString>

namespace velmora {

// One application row of a settings list and its switch.
struct LiveAppSwitchEntry {
    QString appName;
    bool isEnabled = false;

    bool operator==(const LiveAppSwitchEntry &) const = default;
};

} // namespace velmora
