// One real drop from the guide under a private X server: the current step's drag card is dragged
// with xdotool onto a window of another process that accepts it, and the guide marks the step's
// permission granted and says where the app went. Skipped when Xvfb or xdotool is missing
// (failed under CI, as the other real-drag test).
// (A refused drag, the only kind offscreen, is in tst_GuideScreen.)

#include "AppGuideView.h"
#include "DropTargetProcess.h"
#include "GuideCentre.h"
#include "HeroAppDragCard.h"
#include "ModelHarness.h"
#include "StepStageView.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

using namespace velmora;

class GuideDragXvfbTest : public QObject {
    Q_OBJECT
private slots:
    void acceptedDropMarksTheStep()
    {
        VELMORA_REQUIRE_XVFB();

        DropTargetProcess target(QRect(600, 100, 300, 300));
        QTRY_VERIFY_WITH_TIMEOUT(target.isReady(), 15000);

        ModelHarness harness;
        const QString claude = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        AppModel &model = harness.startScanned();
        model.openAppGuide(claude);
        harness.settle();
        AppGuideView view(model, claude, claude);
        view.setGeometry(20, 100, 540, 560);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.flushSync();
        StepStageView *stage = view.centre()->stage();
        QCOMPARE(stage->permissionID(), QStringLiteral("accessibility"));
        HeroAppDragCard *card = stage->dragCard();
        QTRY_VERIFY(card->isVisible() && card->width() > 100);

        const QPoint from = card->mapToGlobal(card->rect().center());
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), XvfbServer::dragScript(from, target.frame().center()));
        QTRY_VERIFY_WITH_TIMEOUT(target.hasDrop(), 20000);
        QCOMPARE(target.droppedURLs(), QList<QUrl>{QUrl::fromLocalFile(claude)});
        QVERIFY(xdotool.state() == QProcess::NotRunning || xdotool.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(model.grants().isMarked(QStringLiteral("accessibility"), claude), 5000);

        const QString title = model.config()->permission(QStringLiteral("accessibility"))->localizedShortTitle(model.language());
        QCOMPARE(model.statusBanner(), std::optional<QString>(model.t("status.droppedInto", {title})));
        view.flushSync();
        QCOMPARE(view.centre()->stage(), stage);  // the same stage and card, now marked
        QVERIFY(card->inputs().isGranted);
        QVERIFY(!model.grants().isMarked(QStringLiteral("screenRecording"), claude));
    }
};

VELMORA_XVFB_TEST_MAIN(GuideDragXvfbTest)

#include "tst_GuideDragXvfb.moc"
