/*
 * Keeps scheduled work in an unsorted vector and runs it when the test moves a microsecond clock
 * forward. One-shot and repeating work enter through the same function; advancing then drops dead
 * entries, picks the earliest and runs it, round after round, until nothing is due by the target
 * time. Work runs on the caller's thread inside that loop, so it may schedule or cancel other
 * work.
 */
#include "ManualScheduler.h"

#include "MainQueue.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
qint64 microseconds(double seconds)
{
    // Negative delays count as zero, so nothing is scheduled in the past; 0.05 s becomes 50000.
    return seconds > 0 ? qint64(std::llround(seconds * 1e6)) : 0;
}
} // namespace

ManualScheduler::~ManualScheduler()
{
    uninstallAsMainQueue();
}

ScheduledWork ManualScheduler::after(double delaySeconds, QObject *context, Work work)
{
    return schedule(delaySeconds, false, context, std::move(work));
}

ScheduledWork ManualScheduler::every(double intervalSeconds, QObject *context, Work work)
{
    return schedule(intervalSeconds, true, context, std::move(work));
}

ScheduledWork ManualScheduler::schedule(double seconds, bool repeating, QObject *context, Work work)
{
    Entry entry;
    entry.due = m_now + microseconds(seconds);
    entry.order = m_nextOrder++;
    // An interval of 0 marks one-shot work, and repeating work that never moved forward would keep
    // advance() looping, hence the minimum of one microsecond.
    entry.interval = repeating ? std::max<qint64>(1, microseconds(seconds)) : 0;
    // A QPointer whose object has died looks like one that was never set; this flag tells the two
    // apart.
    entry.bound = context != nullptr;
    entry.context = context;
    entry.handle = ScheduledWork::create();
    entry.work = std::move(work);
    ScheduledWork handle = entry.handle;
    m_entries.push_back(std::move(entry));
    return handle;
}

void ManualScheduler::advance(double seconds)
{
    const qint64 target = m_now + microseconds(seconds);
    for (;;) {
        // Checked again each round, because the work just run may have cancelled an entry or
        // destroyed its context.
        std::erase_if(m_entries, [](const Entry &entry) { return !entry.isLive(); });
        auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_entries.end() || next->due > target)
            break;
        // The clock stands at the due time while the work runs, so delays it schedules count from
        // there and not from the target.
        m_now = next->due;
        Work work = next->work;  // the entry may move while the work schedules more
        if (next->interval > 0) {
            // Re-armed from the due time before the work runs: a 1 s interval under advance(3.5)
            // runs at 1, 2 and 3 and is next due at 4. The new order number puts it behind work
            // already waiting for that same moment.
            next->due += next->interval;
            next->order = m_nextOrder++;
        } else {
            m_entries.erase(next);
        }
        work();
    }
    m_now = target;
}

int ManualScheduler::pendingCount() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry &entry) { return entry.isLive(); }));
}

double ManualScheduler::nextDueIn() const
{
    qint64 earliest = -1;
    for (const Entry &entry : m_entries) {
        if (entry.isLive() && (earliest < 0 || entry.due < earliest))
            earliest = entry.due;
    }
    return earliest < 0 ? -1.0 : double(earliest - m_now) / 1e6;
}

void ManualScheduler::installAsMainQueue()
{
    MainQueue::setScheduler([this](double delaySeconds, MainQueue::Work work) {
        after(delaySeconds, nullptr, std::move(work));
    });
    m_installed = true;
}

void ManualScheduler::uninstallAsMainQueue()
{
    if (!m_installed)
        return;
    MainQueue::setScheduler({});
    m_installed = false;
}

} // namespace velmora
