// One real drag under a private X server: the hero card is dragged with xdotool onto a window of
// another process, which must receive the bundle's file URL while the card reports the drop
// accepted. Skipped when Xvfb or xdotool is missing, except under CI (the `CI` environment
// variable set), where the setup script installs both: there a missing tool fails the test, so the
// one real-drag test cannot drop out of a run unseen.
//
// The card must live on that X server, so this test has its own main(): it starts Xvfb before
// the application object exists and points the xcb platform at it.

#include "DragGuard.h"
#include "DropTargetProcess.h"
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

class DragXvfbTest : public QObject {
    Q_OBJECT
private slots:
    void realDropIsAccepted();
};

void DragXvfbTest::realDropIsAccepted()
{
    VELMORA_REQUIRE_XVFB();

    QTemporaryDir folder;
    const QString bundle = folder.path() + QStringLiteral("/Fixture Agent.app");
    QVERIFY(QDir().mkpath(bundle + QStringLiteral("/Contents")));

    DropTargetProcess target(QRect(560, 100, 300, 300));
    QTRY_VERIFY_WITH_TIMEOUT(target.isReady(), 15000);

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
    xdotool.start(QStringLiteral("xdotool"), XvfbServer::dragScript(from, target.frame().center()));
    QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), 20000);
    // Done already when the drag ended and the event loop saw it finish.
    QVERIFY(xdotool.state() == QProcess::NotRunning || xdotool.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(target.hasDrop(), 5000);

    QCOMPARE(midDrag, (QStringList{"kept", "region"}));
    QCOMPARE(ended->first, QStringList{bundle});
    QVERIFY2(ended->second, "the other window accepted the drop");
    QCOMPARE(target.droppedURLs(), QList<QUrl>{QUrl::fromLocalFile(bundle)});

    QVERIFY2(lockedWhenReported, "an accepted drop relocks the card before it reports");

    // The replaced window goes once the drag is over.
    QTRY_VERIFY(!window);
    QVERIFY(!card);
}

VELMORA_XVFB_TEST_MAIN(DragXvfbTest)

#include "tst_DragXvfb.moc"
