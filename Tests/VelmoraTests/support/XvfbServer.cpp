/*
 * Starts Xvfb as a child process and learns its display number through a pipe; the destructor ends
 * and reaps the child. useForApplication() then publishes the outcome in process-wide variables,
 * which the static inUse() and problem() read without needing the object.
 */
#include "XvfbServer.h"

#include <QStandardPaths>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {

namespace {
bool g_inUse = false;
QByteArray g_problem = "no X server was started";
} // namespace

XvfbServer::XvfbServer()
{
    for (const char *tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            m_problem = QByteArray(tool) + " is not installed";
            return;
        }
    }
    m_problem = "Xvfb did not start";
    int fds[2];
    if (pipe(fds) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        close(fds[0]);
        const QByteArray fd = QByteArray::number(fds[1]);
        // The pipe's write end stays open across exec, so Xvfb can write its display number to it.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        // Reached only when exec fails; _exit() leaves without running the exit handlers inherited
        // from the parent.
        _exit(127);
    }
    // With the parent's copy closed, a child that dies early ends the pipe, and readDisplay()
    // returns at once instead of waiting.
    close(fds[1]);
    if (m_pid > 0)
        m_display = readDisplay(fds[0]);
    close(fds[0]);
    if (!m_display.isEmpty())
        m_problem.clear();
}

XvfbServer::~XvfbServer()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

bool XvfbServer::useForApplication() const
{
    g_problem = m_problem;
    if (m_display.isEmpty())
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", m_display);
    g_inUse = true;
    return true;
}

bool XvfbServer::inUse()
{
    return g_inUse;
}

QByteArray XvfbServer::problem()
{
    return g_problem;
}

QByteArray XvfbServer::readDisplay(int fd)
{
    QByteArray number;
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        // The ten seconds apply to each byte, not to the whole number.
        if (poll(&ready, 1, 10000) <= 0)
            return {};
        char c;
        if (read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return number.isEmpty() ? QByteArray() : ":" + number;
        number += c;
    }
}

QStringList XvfbServer::dragScript(QPoint from, QPoint to)
{
    QStringList script{"mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.6", "mousedown", "1",
                       "sleep", "0.4"};
    const int steps = 30;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the steps even: over 100 pixels the first stops are 3
        // and 7, and the last is exactly `to`.
        const QPoint p = from + (to - from) * i / steps;
        script << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "sleep" << "0.06";
    }
    script << "sleep" << "1.0" << "mouseup" << "1";
    return script;
}

} // namespace velmora
