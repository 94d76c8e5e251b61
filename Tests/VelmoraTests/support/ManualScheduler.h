#pragma once

#include "Scheduler.h"

#include <QPointer>
#include <vector>

namespace velmora {

// A Scheduler on a manual clock: nothing runs until the test advances time. advance(seconds) runs
// every piece of work that falls due by then, earliest first and, at equal times, in the order it
// was scheduled, including work scheduled while advancing; repeating work re-arms itself. Time is
// kept in whole microseconds so that sums of delays compare exactly.
class ManualScheduler final : public Scheduler {
public:
    ManualScheduler() = default;
    ~ManualScheduler() override;

    ScheduledWork after(double delaySeconds, QObject *context, Work work) override;
    ScheduledWork every(double intervalSeconds, QObject *context, Work work) override;

    void advance(double seconds);
    // Runs what is due now (work scheduled with no delay).
    void runDue() { advance(0); }
    double now() const { return double(m_now) / 1e6; }
    // Work that may still run: not cancelled, its context alive.
    int pendingCount() const;
    // Seconds from now until the earliest pending work, or a negative number when none is pending.
    double nextDueIn() const;

    // Routes the core's MainQueue through this clock until uninstalled or destroyed.
    void installAsMainQueue();
    void uninstallAsMainQueue();

private:
    struct Entry {
        qint64 due = 0;
        quint64 order = 0;
        qint64 interval = 0;  // 0: once
        bool bound = false;   // a context was given
        QPointer<QObject> context;
        ScheduledWork handle;
        Work work;
        bool isLive() const { return !handle.isCancelled() && (!bound || context); }
    };
    ScheduledWork schedule(double seconds, bool repeating, QObject *context, Work work);

    qint64 m_now = 0;
    quint64 m_nextOrder = 0;
    std::vector<Entry> m_entries;
    bool m_installed = false;
};

} // namespace velmora
