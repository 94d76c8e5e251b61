#pragma once

#include <QApplication>
#include <QByteArray>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <sys/types.h>

namespace velmora {

// An Xvfb on a display it picks itself (-displayfd), stopped when this object goes. A test with a
// real drag starts one in its own main(), before the application object exists, and points the
// xcb platform at it. Such a test skips without a display, except under CI (the `CI` environment
// variable set), where the setup script installs both tools: there it fails, so that it cannot
// drop out of a run unseen.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // ":<n>", or empty when the server did not come up (or Xvfb or xdotool is missing).
    QByteArray display() const { return m_display; }
    // Why there is no display.
    QByteArray problem() const { return m_problem; }

    // Sets QT_QPA_PLATFORM and DISPLAY for the server when it is up.
    void usePlatform() const;

    // Why this process's test cannot run: empty when its server is up.
    static QByteArray missing();

    // A real-drag test's main(): the server, then the application on it, then the tests.
    template <typename Test>
    static int runTests(int argc, char **argv)
    {
        XvfbServer xvfb;
        xvfb.usePlatform();
        QApplication app(argc, argv);
        Test test;
        return QTest::qExec(&test, argc, argv);
    }

    // xdotool's script of a press on `from`, a move in small steps to `to` and a release there.
    // The pauses leave room for a loaded machine: the drag must have started before the release.
    static QStringList dragScript(QPoint from, QPoint to);

private:
    static QByteArray readDisplay(int fd);

    static inline const XvfbServer *s_running = nullptr;
    pid_t m_pid = -1;
    QByteArray m_display;
    QByteArray m_problem;
};

} // namespace velmora

// Skips the test function without a display, or fails it under CI.
#define VELMORA_REQUIRE_XVFB()                                                                                  \
    do {                                                                                                        \
        const QByteArray missingDisplay = velmora::XvfbServer::missing();                                      \
        if (!missingDisplay.isEmpty()) {                                                                        \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                             \
                QFAIL(missingDisplay.constData());                                                              \
            QSKIP(missingDisplay.constData());                                                                  \
        }                                                                                                       \
    } while (false)
