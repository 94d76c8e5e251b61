#include "TimerScheduler.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace velmora {

namespace {

int milliseconds(double seconds)
{
    return seconds > 0 ? int(std::lround(seconds * 1000.0)) : 0;
}

// Runs `work` on each timeout until the handle is cancelled; the timer dies with its parent.
ScheduledWork startTimer(double seconds, bool repeating, QObject *context, Scheduler::Work work)
{
    QObject *parent = context ? context : QCoreApplication::instance();
    if (!parent)
        return {};
    auto *timer = new QTimer(parent);
    timer->setSingleShot(!repeating);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(milliseconds(seconds));
    QPointer<QTimer> guard(timer);
    ScheduledWork handle = ScheduledWork::create([guard] {
        if (guard)
            guard->deleteLater();
    });
    QObject::connect(timer, &QTimer::timeout, timer, [timer, repeating, handle, work = std::move(work)] {
        if (handle.isCancelled())
            return;
        if (!repeating)
            timer->deleteLater();
        work();
    });
    timer->start();
    return handle;
}

} // namespace

ScheduledWork TimerScheduler::after(double delaySeconds, QObject *context, Work work)
{
    return startTimer(delaySeconds, false, context, std::move(work));
}

ScheduledWork TimerScheduler::every(double intervalSeconds, QObject *context, Work work)
{
    return startTimer(intervalSeconds, true, context, std::move(work));
}

} // namespace velmora
