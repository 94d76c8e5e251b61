/*
 * Checks four ways of deferring work: a clock advanced by hand, real timers, a thread pool, and an
 * executor whose two queues run on command. The manual clock is tested from a table whose strings
 * are parsed into scheduled callbacks, and each callback logs the time at which it ran. Tests on
 * real timers and threads poll for a result and leave exact timing open. In all four, work tied to
 * a context object must be dropped once that object is destroyed.
 */
#include "MainQueue.h"
#include "ManualScheduler.h"
#include "QueuedExecutor.h"
#include "ThreadPoolExecutor.h"
#include "TimerScheduler.h"

#include <QThread>
#include <QtTest>
#include <memory>

using namespace velmora;

class tst_PlatformScheduling : public QObject {
    Q_OBJECT

private slots:
    // Each item is "label@delay" (once), "label*interval" (repeating) or "label@delay>inner@delay"
    // (once, scheduling `inner` relative to the time it runs). The log holds "label@time".
    void manualClockOrder_data()
    {
        QTest::addColumn<QStringList>("work");
        QTest::addColumn<QList<double>>("advances");
        QTest::addColumn<QStringList>("log");

        QTest::newRow("earliest first, ties in scheduling order")
            << QStringList{"a@0.5", "b@0.2", "c@0.2", "d@0"} << QList<double>{1.0}
            << QStringList{"d@0", "b@0.2", "c@0.2", "a@0.5"};
        // The steps stop just short of each due time and then reach it: 0.44 then 0.45 for a, 1.34
        // then 1.35 for b. Work due exactly at the end of an advance runs.
        QTest::newRow("not before its time")
            << QStringList{"a@0.45", "b@1.35"} << QList<double>{0.44, 0.01, 0.89, 0.01}
            << QStringList{"a@0.45", "b@1.35"};
        // The inner delay counts from the moment a runs, not from the end of the advance: 0.1 +
        // 0.05 = 0.15, which puts b ahead of c at 0.2.
        QTest::newRow("work scheduled while advancing runs in the same advance")
            << QStringList{"a@0.1>b@0.05", "c@0.2"} << QList<double>{0.3}
            << QStringList{"a@0.1", "b@0.15", "c@0.2"};
        // The first advance ends at 0.5, and b is due at 0.1 + 1 = 1.1, exactly where the second
        // one ends.
        QTest::newRow("inner work past the window waits")
            << QStringList{"a@0.1>b@1"} << QList<double>{0.5, 0.6}
            << QStringList{"a@0.1", "b@1.1"};
        QTest::newRow("repeating tick interleaves, re-armed ties go last")
            << QStringList{"t*1", "x@1.5", "y@2"} << QList<double>{3.0}
            << QStringList{"t@1", "x@1.5", "y@2", "t@2", "t@3"};  // t re-armed after y was scheduled
        // 23 steps of 0.05 make 1.15, but 0.05 has no exact double value. The row fails if
        // rounding in the sum leaves the clock just short of the due time.
        QTest::newRow("many small steps add up exactly")
            << QStringList{"a@1.15"} << QList<double>(23, 0.05)
            << QStringList{"a@1.15"};
    }

    void manualClockOrder()
    {
        QFETCH(QStringList, work);
        QFETCH(QList<double>, advances);
        QFETCH(QStringList, log);

        ManualScheduler clock;
        QStringList ran;
        // The callback reads the clock when it runs, so the log shows the time of each item and
        // not the end of the advance. QString::number keeps six significant digits, which hides
        // rounding noise in the sums. The label is copied because the parsed strings are gone by
        // then.
        auto entry = [&](const QString &label) {
            return [&clock, &ran, label] { ran.append(label + "@" + QString::number(clock.now())); };
        };
        for (const QString &item : work) {
            const QStringList outerInner = item.split('>');
            const QString outer = outerInner.first();
            if (outer.contains('*')) {
                const QStringList parts = outer.split('*');
                // The returned handle is dropped, yet "t*1" is expected to tick three times:
                // letting go of a handle does not cancel the work.
                clock.every(parts[1].toDouble(), nullptr, entry(parts[0]));
                continue;
            }
            const QStringList parts = outer.split('@');
            auto run = entry(parts[0]);
            if (outerInner.size() == 2) {
                const QStringList inner = outerInner[1].split('@');
                // Everything parsed in this pass of the loop is captured by value, since the
                // callback runs later, during advance.
                clock.after(parts[1].toDouble(), nullptr, [&clock, run, innerRun = entry(inner[0]), delay = inner[1].toDouble()] {
                    run();
                    clock.after(delay, nullptr, innerRun);
                });
            } else {
                clock.after(parts[1].toDouble(), nullptr, run);
            }
        }
        for (double step : advances)
            clock.advance(step);
        QCOMPARE(ran, log);
    }

    // At time 1 only tick and kept are left, in the order they were scheduled. Tick runs again at
    // 2 and cancels itself there, so the rest of the five-second advance adds nothing.
    void manualClockDropsCancelledAndOrphanedWork()
    {
        ManualScheduler clock;
        QStringList ran;
        auto context = std::make_unique<QObject>();
        clock.after(1, context.get(), [&] { ran << "orphaned"; });
        ScheduledWork cancelled = clock.after(1, nullptr, [&] { ran << "cancelled"; });
        // Declared before it is assigned so that the callback can refer to its own handle. The
        // handle is set by the time it is used, because nothing runs before advance.
        ScheduledWork tick;
        tick = clock.every(1, nullptr, [&] {
            ran << "tick";
            if (ran.count("tick") == 2)
                tick.cancel();  // from inside its own run
        });
        clock.after(1, nullptr, [&] { ran << "kept"; });
        QCOMPARE(clock.pendingCount(), 4);

        context.reset();
        cancelled.cancel();
        clock.advance(5);
        QCOMPARE(ran, (QStringList{"tick", "kept", "tick"}));
        QCOMPARE(clock.pendingCount(), 0);
        // With nothing pending, nextDueIn gives -1, which no real waiting time can equal.
        QCOMPARE(clock.nextDueIn(), -1.0);
    }

    // The clock must be installed before anything is posted to MainQueue, as that is what makes
    // the delay count on this clock.
    void mainQueueRunsOnTheManualClock()
    {
        ManualScheduler clock;
        clock.installAsMainQueue();
        bool ran = false;
        MainQueue::after(1.15, [&] { ran = true; });
        QCOMPARE(clock.nextDueIn(), 1.15);
        clock.advance(1.1);
        QVERIFY(!ran);
        clock.advance(0.05);
        QVERIFY(ran);
    }

    void timerSchedulerRunsCancelsAndDropsWithContext()
    {
        TimerScheduler scheduler;
        auto context = std::make_unique<QObject>();
        int once = 0, orphaned = 0, ticks = 0;
        scheduler.after(0.01, nullptr, [&] { ++once; });
        scheduler.after(0.01, context.get(), [&] { ++orphaned; });
        ScheduledWork tick = scheduler.every(0.01, nullptr, [&] { ++ticks; });
        // Destroyed before the event loop has had a chance to run, so the orphaned callback cannot
        // have fired yet.
        context.reset();
        QTRY_VERIFY(once == 1 && ticks >= 2);
        tick.cancel();
        const int ticksAtCancel = ticks;
        // About five tick intervals pass here, long enough for a tick that survived its cancel to
        // show in the count.
        QTest::qWait(50);
        QCOMPARE(once, 1);
        QCOMPARE(orphaned, 0);
        QCOMPARE(ticks, ticksAtCancel);
    }

    void threadPoolExecutorHopsBackToTheMainThread()
    {
        ThreadPoolExecutor executor;
        QObject context;
        QThread *workThread = nullptr;
        QThread *applyThread = nullptr;
        int result = 0;
        executor.startTask(&context, Executor::Priority::Utility,
                           [&] { workThread = QThread::currentThread(); return 42; },
                           [&](int value) { applyThread = QThread::currentThread(); result = value; });
        // Polling processes events, which the callback needs in order to arrive on this thread. It
        // also keeps the locals captured by reference alive until both lambdas have run.
        QTRY_COMPARE(result, 42);
        QVERIFY(workThread && workThread != QThread::currentThread());
        QCOMPARE(applyThread, QThread::currentThread());

        // The context dies while the job runs: its result is dropped on the main thread.
        auto doomed = std::make_unique<QObject>();
        bool applied = false;
        // The sleep gives the context time to be destroyed while the job is still running.
        executor.startTask(doomed.get(), Executor::Priority::UserInitiated, [] { QThread::msleep(20); }, [&] { applied = true; });
        doomed.reset();
        executor.waitForBackgroundJobs();
        // Waiting for the jobs does not by itself show that a result was dropped. Events have to
        // be processed as well, so that a callback still queued for this thread would get to run
        // and set `applied`.
        QTest::qWait(20);
        QVERIFY(!applied);
    }

    // Starting a task runs nothing; the background and main-thread halves are released by separate
    // calls. The doomed context is destroyed between the two, so "read" is logged and both
    // callbacks are pending, but only the one with a living context runs.
    void queuedExecutorRunsWhenTheTestSays()
    {
        QueuedExecutor executor;
        QObject context;
        auto doomed = std::make_unique<QObject>();
        QStringList log;
        executor.startTask(&context, Executor::Priority::UserInitiated, [&] { log << "scan"; return 3; },
                           [&](int count) { log << QString("apply %1").arg(count); });
        executor.startTask(doomed.get(), Executor::Priority::Utility, [&] { log << "read"; }, [&] { log << "dropped"; });
        QCOMPARE(executor.pendingPriorities(), (QList<Executor::Priority>{Executor::Priority::UserInitiated, Executor::Priority::Utility}));
        QVERIFY(log.isEmpty());

        executor.runBackgroundJobs();
        QCOMPARE(log, (QStringList{"scan", "read"}));
        QCOMPARE(executor.pendingMainThreadWork(), 2);
        doomed.reset();
        executor.runMainThreadWork();
        QCOMPARE(log, (QStringList{"scan", "read", "apply 3"}));
    }
};

QTEST_GUILESS_MAIN(tst_PlatformScheduling)
#include "tst_PlatformScheduling.moc"
