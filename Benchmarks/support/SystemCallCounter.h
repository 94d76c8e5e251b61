#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

namespace velmora::bench {

// How many system calls `work` makes: it runs once in a forked child traced with ptrace, and
// the calls its thread enters between two marker calls are counted. The child is a copy of this
// process, so set up whatever the work needs first; work that hands itself to other threads is
// not counted there. None when tracing is not allowed here.
std::optional<qint64> countSystemCalls(const std::function<void()> &work);

} // namespace velmora::bench
