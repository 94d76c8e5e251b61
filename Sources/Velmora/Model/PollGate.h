#pragma once

#include "AppRoute.h"

#include <functional>

namespace velmora {

// Whether a tick (or an activation, `force`) reads the settings window. Only the guide and the
// permission stage read; without trust, or with the settings app closed there, the last reading
// is dropped; elsewhere it is kept.
namespace PollGate {

enum class Action { read, dropSnapshot, keepSnapshot };

// `isSettingsRunning` is asked only when the answer depends on it.
Action decide(bool trusted, AppRoute::Kind route, bool force, const std::function<bool()> &isSettingsRunning);

} // namespace PollGate
} // namespace velmora
