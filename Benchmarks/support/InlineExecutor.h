#pragma once

#include "BenchFigures.h"
#include "Executor.h"

#include <QList>

namespace velmora::bench {

// Runs every job on the calling thread at once (or, while held, when runHeld is called) and
// keeps how long its two sides took: the background work and the step applied on the main thread.
class InlineExecutor final : public Executor {
public:
    void runInBackground(Priority, Job job) override
    {
        if (holding) {
            held.append(std::move(job));
            return;
        }
        const double start = wallMilliseconds();
        pendingMain = 0;
        job();
        background.append(wallMilliseconds() - start - pendingMain);
    }
    void runOnMainThread(const QPointer<QObject> &context, Job work) override
    {
        const double start = wallMilliseconds();
        if (context)
            work();
        pendingMain += wallMilliseconds() - start;
        main.append(wallMilliseconds() - start);
    }

    // Runs the jobs held so far; returns the time they took, both sides.
    double runHeld()
    {
        const QList<Job> jobs = std::exchange(held, {});
        const double start = wallMilliseconds();
        for (const Job &job : jobs)
            runInBackground(Priority::UserInitiated, job);
        return wallMilliseconds() - start;
    }
    void clear()
    {
        background.clear();
        main.clear();
    }

    bool holding = false;
    QList<Job> held;
    QList<double> background;
    QList<double> main;

private:
    double pendingMain = 0;
};

} // namespace velmora::bench
