// One real drag under a private X server: the hero card is dragged with xdotool onto a window of
// another process, which must receive the bundle's file URL while the card reports the drop
// accepted. Skipped when Xvfb or xdotool is missing.
//
// The card must live on that X server, so this test has its own main(): it starts Xvfb before
// the application object exists and points the xcb platform at it.

#include "DragGuard.h"
#include "HeroAppDragCard.h"
#include "MultiAppDragRegionView.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace velmora;

namespace {
QByteArray g_display;
} // namespace

class DragXvfbTest : public QObject {
    Q_OBJECT
private slots:
    void realDropIsAccepted();
};

void DragXvfbTest::realDropIsAccepted()
{
    if (g_display.isEmpty())
        QSKIP("needs Xvfb and xdotool");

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
    xdotool.start(QStringLiteral("xdotool"), XvfbServer::dragScript(from, target.center()));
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
    if (xvfb.useForApplication())
        g_display = xvfb.display();
    QApplication app(argc, argv);
    DragXvfbTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DragXvfb.moc"
