#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <type_traits>
#include <utility>

namespace velmora {

// Background work and the hop back to the main thread: a thread pool in the application, queues
// that the test drains in tests.
class Executor {
public:
    using Job = std::function<void()>;
    // User-initiated work (a scan the user waits for) goes before utility work (periodic reads).
    enum class Priority { UserInitiated, Utility };

    virtual ~Executor() = default;

    // Runs the job off the main thread. Callable from any thread.
    virtual void runInBackground(Priority priority, Job job) = 0;
    // Runs the work on the main thread in a later turn of its event loop, only if the context
    // still exists then; a null context drops the work. Callable from any thread (make the
    // QPointer on the context's own thread).
    virtual void runOnMainThread(const QPointer<QObject> &context, Job work) = 0;

    // The common shape: `work()` in the background, then `apply(result)` on the main thread while
    // the context lives (checked on the main thread). Call on the main thread.
    template <typename Work, typename Apply>
    void startTask(QObject *context, Priority priority, Work work, Apply apply)
    {
        QPointer<QObject> guard(context);
        runInBackground(priority, [this, guard, work = std::move(work), apply = std::move(apply)]() mutable {
            if constexpr (std::is_void_v<std::invoke_result_t<Work &>>) {
                work();
                runOnMainThread(guard, [apply]() mutable { apply(); });
            } else {
                auto result = work();
                runOnMainThread(guard, [apply, result = std::move(result)]() mutable { apply(std::move(result)); });
            }
        });
    }
};

} // namespace velmora
