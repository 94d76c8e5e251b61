#pragma once

#include "Executor.h"

#include <QList>
#include <QMutex>

namespace velmora {

// An Executor whose background jobs and main-thread work wait in queues until the test runs them,
// all on the test's thread. Main-thread work runs only while its context lives.
class QueuedExecutor final : public Executor {
public:
    void runInBackground(Priority priority, Job job) override;
    void runOnMainThread(const QPointer<QObject> &context, Job work) override;

    int pendingBackgroundJobs() const;
    int pendingMainThreadWork() const;
    // The priorities of the queued background jobs, oldest first.
    QList<Priority> pendingPriorities() const;

    // Runs the queued background jobs, oldest first, and those they queue.
    void runBackgroundJobs();
    // Runs the queued main-thread work, oldest first, and what it queues.
    void runMainThreadWork();
    // Both, until nothing is left.
    void runAll();

private:
    struct BackgroundJob {
        Priority priority;
        Job job;
    };
    struct MainThreadWork {
        QPointer<QObject> context;
        Job work;
    };
    mutable QMutex m_mutex;
    QList<BackgroundJob> m_background;
    QList<MainThreadWork> m_main;
};

} // namespace velmora
