#pragma once

#include <QHashFunctions>

namespace velmora {

// What the last read of the settings window says of one application under one permission.
enum class LivePermissionStatus {
    unknown,         // no row of the application was seen
    enabled,         // its row's switch is on
    disabledInList,  // its row is listed with the switch off
};

inline size_t qHash(LivePermissionStatus status, size_t seed = 0)
{
    return ::qHash(int(status), seed);
}

} // namespace velmora
