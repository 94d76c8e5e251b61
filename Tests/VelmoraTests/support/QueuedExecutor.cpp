/*
 * Holds submitted jobs in two mutex-guarded queues and runs them on the thread that calls one of
 * the run methods. Tests can therefore stop between a background job and the main-thread work it
 * queued, and look at the state in between.
 */
#include "QueuedExecutor.h"

namespace velmora {

void QueuedExecutor::runInBackground(Priority priority, Job job)
{
    QMutexLocker locker(&m_mutex);
    m_background.append({priority, std::move(job)});
}

void QueuedExecutor::runOnMainThread(const QPointer<QObject> &context, Job work)
{
    QMutexLocker locker(&m_mutex);
    m_main.append({context, std::move(work)});
}

int QueuedExecutor::pendingBackgroundJobs() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_background.size());
}

int QueuedExecutor::pendingMainThreadWork() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_main.size());
}

QList<Executor::Priority> QueuedExecutor::pendingPriorities() const
{
    QMutexLocker locker(&m_mutex);
    QList<Priority> priorities;
    for (const BackgroundJob &job : m_background)
        priorities.append(job.priority);
    return priorities;
}

void QueuedExecutor::runBackgroundJobs()
{
    for (;;) {
        Job job;
        {
            QMutexLocker locker(&m_mutex);
            if (m_background.isEmpty())
                return;
            // Taken under the lock but run after its release: a job may queue more work, and
            // locking this non-recursive mutex again would deadlock.
            job = m_background.takeFirst().job;
        }
        job();
    }
}

void QueuedExecutor::runMainThreadWork()
{
    for (;;) {
        MainThreadWork next;
        {
            QMutexLocker locker(&m_mutex);
            if (m_main.isEmpty())
                return;
            next = m_main.takeFirst();
        }
        // Work whose context has been destroyed is taken off the queue and dropped without
        // running.
        if (next.context)
            next.work();
    }
}

void QueuedExecutor::runAll()
{
    for (;;) {
        runBackgroundJobs();
        runMainThreadWork();
        // Main-thread work may have queued new background jobs, so both queues are checked again
        // before stopping.
        QMutexLocker locker(&m_mutex);
        if (m_background.isEmpty() && m_main.isEmpty())
            return;
    }
}

} // namespace velmora
