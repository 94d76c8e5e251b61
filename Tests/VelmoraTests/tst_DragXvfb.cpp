// One real drag under a private X server: the hero card is dragged with xdotool onto a window of
// another process, which must receive the bundle's file URL while the card reports the drop
// accepted. Skipped when Xvfb or xdotool is missing, except under CI (the `CI` environment
// variable set), where the setup script installs both: there a missing tool fails the test, so the
// one real-drag test cannot drop out of a run unseen.
//
// The card must live on that X server, so this test has its own main(): it starts Xvfb before
// the application object exists and points the xcb platform at it.

#include "DragGuard.h"
#include "HeroAppDragCard.h"
#include "MultiAppDragRegionView.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;

namespace {

// An Xvfb on a display it picks itself (-displayfd), stopped when this object goes.
class XvfbServer {
public:
    XvfbServer()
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
            execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (m_pid > 0)
            m_display = readDisplay(fds[0]);
        close(fds[0]);
        if (!m_display.isEmpty())
            m_problem.clear();
    }
    ~XvfbServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // ":<n>", or empty when the server did not come up.
    QByteArray display() const { return m_display; }
    // Why there is no display.
    QByteArray problem() const { return m_problem; }

private:
    static QByteArray readDisplay(int fd)
    {
        QByteArray number;
        for (;;) {
            pollfd ready{fd, POLLIN, 0};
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

    pid_t m_pid = -1;
    QByteArray m_display;
    QByteArray m_problem;
};

QByteArray g_display;
QByteArray g_problem;

// xdotool's script of a press on `from`, a move in small steps to `to` and a release there.
// The pauses leave room for a loaded machine: the drag must have started before the release.
QStringList dragScript(QPoint from, QPoint to)
{
    QStringList script{"mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.6", "mousedown", "1",
                       "sleep", "0.4"};
    const int steps = 30;
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        script << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "sleep" << "0.06";
    }
    script << "sleep" << "1.0" << "mouseup" << "1";
    return script;
}

} // namespace

class DragXvfbTest : public QObject {
    Q_OBJECT
private slots:
    void realDropIsAccepted();
};

void DragXvfbTest::realDropIsAccepted()
{
    if (g_display.isEmpty()) {
        const QByteArray message = "needs Xvfb and xdotool: " + g_problem;
        if (!qEnvironmentVariableIsEmpty("CI"))
            QFAIL(message.constData());
        QSKIP(message.constData());
    }

    QTemporaryDir folder;
    const QString bundle = folder.path() + QStringLiteral("/Fixture Agent.app");
    QVERIFY(QDir().mkpath(bundle + QStringLiteral("/Contents")));

    // The far end: another process's window at a fixed place (no window manager places it).
    const QRect target(560, 100, 300, 300);
    QProcess helper;
    helper.start(QStringLiteral(VELMORA_BIN_DIR "/drop_target_helper"),
                 {QString::number(target.x()), QString::number(target.y()), QString::number(target.width()),
                  QString::number(target.height())});
    QByteArray received;
    connect(&helper, &QProcess::readyReadStandardOutput, this, [&] { received += helper.readAllStandardOutput(); });
    QTRY_VERIFY_WITH_TIMEOUT(received.contains("READY\n"), 15000);

    // The card, marked granted and unlocked for one more drag, in a window of its own.
    QPointer<QWidget> window = new QWidget;
    window->setGeometry(20, 100, 480, 130);
    HeroAppDragCardInputs inputs;
    inputs.appURL = bundle;
    inputs.appName = QStringLiteral("Fixture Agent");
    inputs.targetPermissionTitle = QStringLiteral("Accessibility");
    inputs.isGranted = true;
    QPointer<HeroAppDragCard> card = new HeroAppDragCard(inputs, window);
    card->setGeometry(10, 15, 460, card->sizeHint().height());
    card->unlockForRedrag();
    std::optional<QPair<QStringList, bool>> ended;
    bool lockedWhenReported = false;
    card->setOnDragEnded([&](const QStringList &urls, bool accepted) {
        ended = {urls, accepted};
        lockedWhenReported = card->state().isLocked;
    });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Mid-drag, a poll re-syncs the card and the screen replaces it: both wait for the drag.
    QStringList midDrag;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!card || !card->isDragInProgress() || !midDrag.isEmpty())
            return;
        HeroAppDragCardInputs synced = card->inputs();
        synced.appName = QStringLiteral("Fixture Agent (synced)");
        card->setInputs(synced);
        DragGuard::deleteLaterWhenIdle(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        midDrag << (window ? "kept" : "deleted") << (card->dragRegion()->isVisible() ? "region" : "no region");
    });
    poll.start(20);

    const QPoint from = window->mapToGlobal(card->geometry().center());
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), dragScript(from, target.center()));
    QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), 20000);
    QVERIFY(xdotool.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(received.contains("DROP"), 5000);

    QCOMPARE(midDrag, (QStringList{"kept", "region"}));
    QCOMPARE(ended->first, QStringList{bundle});
    QVERIFY2(ended->second, "the other window accepted the drop");
    const QList<QByteArray> drop = received.mid(received.indexOf("DROP")).split('\n').first().split(' ');
    QCOMPARE(drop.value(1), QByteArray("1"));
    QCOMPARE(QUrl::fromEncoded(drop.value(2)), QUrl::fromLocalFile(bundle));

    QVERIFY2(lockedWhenReported, "an accepted drop relocks the card before it reports");

    // The replaced window goes once the drag is over.
    QTRY_VERIFY(!window);
    QVERIFY(!card);

    helper.kill();
    helper.waitForFinished();
}

int main(int argc, char **argv)
{
    XvfbServer xvfb;
    g_display = xvfb.display();
    g_problem = xvfb.problem();
    if (!g_display.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", g_display);
    }
    QApplication app(argc, argv);
    DragXvfbTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DragXvfb.moc"
