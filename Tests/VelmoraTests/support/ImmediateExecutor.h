#pragma once

#include "Executor.h"

namespace velmora {

// An Executor that runs every job at once on the calling thread, and main-thread work right after
// it when its context lives.
class ImmediateExecutor final : public Executor {
public:
    void runInBackground(Priority, Job job) override { job(); }
    void runOnMainThread(const QPointer<QObject> &context, Job work) override
    {
        if (context)
            work();
    }
};

} // namespace velmora
