/*
 * Tests trust first, then the route, then force, so isSettingsRunning is called only for an
 * unforced tick on a reading route.
 */
#include "PollGate.h"

namespace velmora::PollGate {

Action decide(bool trusted, AppRoute::Kind route, bool force, const std::function<bool()> &isSettingsRunning)
{
    if (!trusted)
        return Action::dropSnapshot;
    const bool readsHere = route == AppRoute::Kind::appGuide || route == AppRoute::Kind::permissionStage;
    if (!readsHere)
        return Action::keepSnapshot;
    return force || isSettingsRunning() ? Action::read : Action::dropSnapshot;
}

} // namespace velmora::PollGate
