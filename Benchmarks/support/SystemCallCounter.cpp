/*
 * Counts the system calls of a piece of work by running it in a forked child and resuming that
 * child from one system-call stop to the next. The child brackets the work with two marker calls;
 * the parent counts entries between them and kills the child at the second.
 */
#include "SystemCallCounter.h"

#include <csignal>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::bench {

namespace {

// A call that nothing in the measured work makes; its entries start and end the count.
long marker()
{
    return syscall(SYS_getppid);
}

} // namespace

std::optional<qint64> countSystemCalls(const std::function<void()> &work)
{
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(2);
        // Stops the child until the parent has set its trace options, so the first marker cannot
        // slip by.
        raise(SIGSTOP);
        marker();
        work();
        marker();
        _exit(0);
    }

    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return std::nullopt;
    }
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    qint64 counted = 0;
    int markersSeen = 0;
    int pendingSignal = 0;
    while (true) {
        if (ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void *>(intptr_t(pendingSignal))) != 0)
            break;
        pendingSignal = 0;
        if (waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status))
            break;
        if (!WIFSTOPPED(status))
            continue;
        // PTRACE_O_TRACESYSGOOD adds 0x80 to system-call stops. Any other stop is a signal, passed
        // on at the next resume, except SIGSTOP, which would halt the child again.
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pendingSignal = WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            continue;
        }
        // A call stops the child on entry and on exit; counting entries alone counts it once.
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void *>(sizeof info), &info) <= 0
            || info.op != PTRACE_SYSCALL_INFO_ENTRY)
            continue;
        if (info.entry.nr == SYS_getppid) {
            if (++markersSeen == 2) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return counted;
            }
            continue;
        }
        if (markersSeen == 1)
            ++counted;
    }
    return markersSeen == 2 ? std::optional<qint64>(counted) : std::nullopt;
}

} // namespace velmora::bench
