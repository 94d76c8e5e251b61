#pragma once

#include <QByteArray>
#include <QPoint>
#include <QStringList>
#include <sys/types.h>

namespace velmora {

// An Xvfb on a display it picks itself (-displayfd), stopped when this object goes; for the tests
// that run a real drag into another process. Start it before the application object exists and
// point the xcb platform at display() (see useForApplication()).
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // ":<n>", or empty when Xvfb or xdotool is missing or the server did not come up.
    QByteArray display() const { return m_display; }
    // Sets QT_QPA_PLATFORM and DISPLAY for the application about to be made; false without a server.
    bool useForApplication() const;
    // Whether this process's application runs on such a server (the tests skip otherwise), and
    // why not when it does not.
    static bool inUse();
    static QByteArray problem();

    // xdotool's script of a press on `from`, a move in small steps to `to` and a release there.
    // The pauses leave room for a loaded machine: the drag must have started before the release.
    static QStringList dragScript(QPoint from, QPoint to);

private:
    static QByteArray readDisplay(int fd);

    pid_t m_pid = -1;
    QByteArray m_display;
    QByteArray m_problem;
};

} // namespace velmora

// In a test function: without a private X server it skips, or fails under CI (CI is set).
#define VELMORA_REQUIRE_XVFB()                                                                                         \
    do {                                                                                                               \
        if (!velmora::XvfbServer::inUse()) {                                                                           \
            const QByteArray message = "needs Xvfb and xdotool: " + velmora::XvfbServer::problem();                    \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                                    \
                QFAIL(message.constData());                                                                            \
            QSKIP(message.constData());                                                                                \
        }                                                                                                              \
    } while (false)

// The main() of a test that runs on a private X server when Xvfb and xdotool are there.
#define VELMORA_XVFB_TEST_MAIN(TestObject)                                                                             \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        velmora::XvfbServer xvfb;                                                                                      \
        xvfb.useForApplication();                                                                                      \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
