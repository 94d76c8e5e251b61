/*
 * Holds the process-wide notification centre, created on the first call.
 */
#include "NotificationCenter.h"

namespace velmora {

NotificationCenter &NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

} // namespace velmora
