#pragma once

#include "ScheduledWork.h"

#include <QObject>
#include <functional>

namespace velmora {

// Delayed and repeating work on the main thread: a QTimer in the application, a manual clock in
// tests. Work bound to a context object is dropped once the context is destroyed; a null context
// binds the work to nothing. Main thread only.
class Scheduler {
public:
    using Work = std::function<void()>;

    virtual ~Scheduler() = default;

    // Runs the work once, `delaySeconds` from now (0 or less: in a later turn of the event loop).
    virtual ScheduledWork after(double delaySeconds, QObject *context, Work work) = 0;
    // Runs the work every `intervalSeconds` from now on, until cancelled or the context is gone.
    virtual ScheduledWork every(double intervalSeconds, QObject *context, Work work) = 0;
};

} // namespace velmora
