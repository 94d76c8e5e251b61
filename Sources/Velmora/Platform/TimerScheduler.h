#pragma once

#include "Scheduler.h"

namespace velmora {

// The scheduler of the application: QTimer on the main thread. Work without a context object is
// bound to the QCoreApplication (dropped when there is none).
class TimerScheduler final : public Scheduler {
public:
    ScheduledWork after(double delaySeconds, QObject *context, Work work) override;
    ScheduledWork every(double intervalSeconds, QObject *context, Work work) override;
};

} // namespace velmora
