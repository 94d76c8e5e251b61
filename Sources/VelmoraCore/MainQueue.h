#pragma once

#include <functional>

namespace velmora {

// The hook through which the core runs delayed work on the application's main thread. The
// application routes it through its own scheduler (tests through a manual clock); the default
// uses a single-shot timer on the QCoreApplication's thread and drops work when there is none.
namespace MainQueue {

using Work = std::function<void()>;
using Scheduler = std::function<void(double delaySeconds, Work work)>;

void setScheduler(Scheduler scheduler);  // an empty function restores the default
void after(double delaySeconds, Work work);

} // namespace MainQueue
} // namespace velmora
