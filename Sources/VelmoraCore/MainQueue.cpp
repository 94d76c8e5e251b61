#include "MainQueue.h"

#include <QCoreApplication>
#include <QMutex>
#include <QTimer>

namespace velmora::MainQueue {

namespace {
QMutex schedulerLock;
Scheduler installedScheduler;
}

void setScheduler(Scheduler scheduler)
{
    QMutexLocker locker(&schedulerLock);
    installedScheduler = std::move(scheduler);
}

void after(double delaySeconds, Work work)
{
    Scheduler scheduler;
    {
        QMutexLocker locker(&schedulerLock);
        scheduler = installedScheduler;
    }
    if (scheduler) {
        scheduler(delaySeconds, std::move(work));
        return;
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    const int milliseconds = delaySeconds > 0 ? int(delaySeconds * 1000.0 + 0.5) : 0;
    QTimer::singleShot(milliseconds, app, std::move(work));
}

} // namespace velmora::MainQueue
