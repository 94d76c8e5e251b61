#pragma once

#include "BenchFigures.h"
#include "Executor.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <atomic>

namespace velmora::bench {

// Hands every job to a real executor and keeps what each side cost: the background work's time
// and the main-thread step's CPU time. `idle()` tells when nothing is queued or running; the end of every
// background job wakes the main thread, so it can wait for that without spinning.
class MeasuredExecutor final : public Executor {
public:
    explicit MeasuredExecutor(Executor &inner) : m_inner(inner) {}

    void runInBackground(Priority priority, Job job) override
    {
        ++m_outstanding;
        m_inner.runInBackground(priority, [this, job = std::move(job)] {
            const double start = threadCpuMilliseconds();
            job();
            {
                QMutexLocker locker(&m_lock);
                m_background.append(threadCpuMilliseconds() - start);
            }
            --m_outstanding;
            // Wakes a main thread that waits for this job without a step of its own to run.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
        });
    }
    void runOnMainThread(const QPointer<QObject> &context, Job work) override
    {
        ++m_outstanding;
        m_inner.runOnMainThread(context, [this, work = std::move(work)] {
            const double start = threadCpuMilliseconds();
            work();
            m_main.append(threadCpuMilliseconds() - start);
            --m_outstanding;
        });
    }

    bool idle() const { return m_outstanding == 0; }
    // What was measured since the last call, and forgets it.
    QList<double> takeBackground()
    {
        QMutexLocker locker(&m_lock);
        return std::exchange(m_background, {});
    }
    QList<double> takeMain() { return std::exchange(m_main, {}); }

private:
    Executor &m_inner;
    std::atomic<int> m_outstanding = 0;
    QMutex m_lock;
    QList<double> m_background;  // guarded by m_lock
    QList<double> m_main;        // main thread only
};

} // namespace velmora::bench
