// One real drag from the permission stage under a private X server: two selected tiles are
// dragged with xdotool onto a window of another process, which must receive both bundle URLs in
// display order; the stage then marks both. Mid-drag the dragged app leaves the roster: its tile
// stays until the drag is over. Skipped when Xvfb or xdotool is missing.
//
// The stage must live on that X server, so this test has its own main().

#include "DarkAppTile.h"
#include "DropTargetProcess.h"
#include "MultiAppDragRegionView.h"
#include "PermFlowFixture.h"
#include "PermissionStageView.h"
#include "StageAppGrid.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QtTest>

using namespace velmora;

class tst_PermFlowDragXvfb : public QObject {
    Q_OBJECT
private slots:
    void selectedTilesDropInDisplayOrder();
};

void tst_PermFlowDragXvfb::selectedTilesDropInDisplayOrder()
{
    VELMORA_REQUIRE_XVFB();

    DropTargetProcess target(QRect(600, 100, 300, 300));
    QTRY_VERIFY_WITH_TIMEOUT(target.isReady(), 15000);

    PermFlowFixture fixture;
    AppModel &model = fixture.model();
    model.openPermissionStage(QStringLiteral("accessibility"));
    PermissionStageView stage(model, QStringLiteral("accessibility"));
    stage.setGeometry(20, 100, 540, 560);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    QCoreApplication::processEvents();

    // Codex, then ChatGPT: the drag carries them as the grid shows them, ChatGPT first.
    QPointer<DarkAppTile> codex = stage.grid()->tile(fixture.pathOf.value("Codex"));
    QVERIFY(codex);
    codex->click();
    stage.grid()->tile(fixture.pathOf.value("ChatGPT"))->click();
    QTRY_COMPARE(stage.state().selectedApps.size(), 2);

    bool keptMidDrag = false;
    connect(codex, &DarkAppTile::dragStateChanged, this, [&](bool began) {
        if (!began)
            return;
        // A sync inside the drag's own event loop, after the dragged app left the roster.
        QTimer::singleShot(100, &stage, [&] {
            model.removeFromShelf(fixture.pathOf.value("Codex"));
            QTimer::singleShot(100, &stage, [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                keptMidDrag = codex && codex->isVisible() && codex->isDragging();
            });
        });
    });

    const QPoint from = codex->mapToGlobal(codex->rect().center());
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), XvfbServer::dragScript(from, target.frame().center()));
    QTRY_VERIFY_WITH_TIMEOUT(target.hasDrop(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(xdotool.state(), QProcess::NotRunning, 10000);

    QCOMPARE(target.droppedURLs(), (QList<QUrl>{QUrl::fromLocalFile(fixture.pathOf.value("ChatGPT")),
                                                QUrl::fromLocalFile(fixture.pathOf.value("Codex"))}));

    QTRY_VERIFY_WITH_TIMEOUT(model.grants().isMarked(QStringLiteral("accessibility"), fixture.pathOf.value("Codex")), 5000);
    QVERIFY(model.grants().isMarked(QStringLiteral("accessibility"), fixture.pathOf.value("ChatGPT")));
    QVERIFY(!model.grants().isMarked(QStringLiteral("accessibility"), fixture.pathOf.value("Claude")));
    QVERIFY2(keptMidDrag, "the dragged tile stays through a sync that drops its app");
    QTRY_VERIFY(!codex);  // gone once the drag is over
}

VELMORA_XVFB_TEST_MAIN(tst_PermFlowDragXvfb)

#include "tst_PermFlowDragXvfb.moc"
