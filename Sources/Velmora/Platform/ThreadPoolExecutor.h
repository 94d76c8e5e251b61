#pragma once

#include "Executor.h"

#include <QThreadPool>

namespace velmora {

// The executor of the application: its own QThreadPool for background work, and queued calls on
// the QCoreApplication's thread for the way back. Destruction waits for running jobs.
class ThreadPoolExecutor final : public Executor {
public:
    ThreadPoolExecutor();
    ~ThreadPoolExecutor() override;

    void runInBackground(Priority priority, Job job) override;
    void runOnMainThread(const QPointer<QObject> &context, Job work) override;

    // Blocks until every queued and running background job has finished.
    void waitForBackgroundJobs();

private:
    QThreadPool m_pool;
};

} // namespace velmora
