#pragma once

#include "BenchFigures.h"
#include "Scheduler.h"

namespace velmora::bench {

// The real scheduler for delayed work; the repeating work (the model's one-second tick) is kept
// instead of timed, so that a benchmark fires it when it wants and measures what it costs.
class CapturedTickScheduler final : public Scheduler {
public:
    explicit CapturedTickScheduler(Scheduler &inner) : m_inner(inner) {}

    ScheduledWork after(double delaySeconds, QObject *context, Work work) override
    {
        return m_inner.after(delaySeconds, context, std::move(work));
    }
    ScheduledWork every(double, QObject *, Work work) override
    {
        m_tick = std::move(work);
        m_handle = ScheduledWork::create();
        return m_handle;
    }

    // Runs the tick once, as its timer would; returns its main-thread CPU time.
    double fireTick()
    {
        if (!m_tick || m_handle.isCancelled())
            return 0;
        const double start = threadCpuMilliseconds();
        m_tick();
        return threadCpuMilliseconds() - start;
    }

private:
    Scheduler &m_inner;
    Work m_tick;
    ScheduledWork m_handle;
};

} // namespace velmora::bench
