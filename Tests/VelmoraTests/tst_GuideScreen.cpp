// The guide screen driven like a person would: its keys with the overview open and closed, the
// drag card's clicks and refused drags, a poll while a drag runs, copy-and-launch, the footer,
// the more menu and the overview, and text from the person's preset copy shown as text.

#include "AppGuideView.h"
#include "AppTriggerCard.h"
#include "ChecklistAddExtraMenu.h"
#include "FooterActionButton.h"
#include "GuideActionBar.h"
#include "GuideCentre.h"
#include "GuideCompletionStage.h"
#include "GuideOverview.h"
#include "GuideProgressHeaderBar.h"
#include "GuideSegmentCell.h"
#include "GuideSegmentTrack.h"
#include "GuideTopBar.h"
#include "HeroAppDragCard.h"
#include "InPlaceFade.h"
#include "ManualAnimationClock.h"
#include "ModelHarness.h"
#include "MultiAppDragRegionView.h"
#include "DragEventLoop.h"
#include "EdgeSlideFade.h"
#include "OneLineLabel.h"
#include "RollingTextLabel.h"
#include "StepChecklistRow.h"
#include "StepChecklistSection.h"
#include "StepOneSettingsButton.h"
#include "StepStageView.h"
#include "TopChromeCapsuleButton.h"
#include "TriggerPromptBox.h"
#include "VantelButton.h"

#include <QJsonArray>
#include <QMenu>
#include <QPointer>
#include <QToolTip>
#include <QtTest>

using namespace velmora;

namespace {

// One model on the fakes with Claude's guide open and the screen shown in a window of its own.
// Claude's steps: Accessibility, Screen Recording, Full Disk Access (drag); Automation and
// Microphone (the app asks).
struct GuideFixture {
    ModelHarness harness;
    QString claude;
    AppModel *model = nullptr;
    std::unique_ptr<AppGuideView> view;

    explicit GuideFixture(const std::function<void(ModelHarness &)> &before = {})
    {
        harness.platform.workspace.setSystemSettingsRunning(true);
        claude = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        if (before)
            before(harness);
        model = &harness.startScanned();
        model->openAppGuide(claude);
        harness.settle();
        view = std::make_unique<AppGuideView>(*model, claude, claude);
        view->resize(820, 560);
        view->show();
        view->activateWindow();
        if (!QTest::qWaitForWindowActive(view.get()))
            qWarning("the guide's window did not become active");
        sync();
    }

    void sync()
    {
        harness.settle();
        QCoreApplication::processEvents();
        view->flushSync();
    }
    int indexOf(const QString &id) const
    {
        const QList<AppGuideStep> steps = model->buildSteps(claude);
        for (int i = 0; i < steps.size(); ++i) {
            if (steps.at(i).id() == id)
                return i;
        }
        return -1;
    }
    void goToStep(const QString &id)
    {
        model->selectGuideStep(indexOf(id), claude, false);
        sync();
    }
    StepStageView *stage() const { return view->centre()->stage(); }
    QString toast() const { return model->statusBanner().value_or(QString()); }
    void readSettingsWindow(const QString &title, const QStringList &rows)
    {
        harness.readSettingsWindow(title, rows);
        sync();
    }
};

// A press moved far enough to drag, released; offscreen the drag is refused at once.
void dragOnce(MultiAppDragRegionView *region)
{
    QTest::mousePress(region, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(region, QPoint(40, 20));
    QTest::mouseRelease(region, Qt::LeftButton, {}, QPoint(40, 20));
}

// Runs `duringTheDrag` inside an event loop of the drag's own, as a real drag would, the moment the
// region creates its drag (offscreen the drag itself ends at once).
class WhileDragging : public QObject {
public:
    WhileDragging(MultiAppDragRegionView *region, std::function<void()> duringTheDrag)
        : m_region(region), m_duringTheDrag(std::move(duringTheDrag))
    {
        region->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && !m_ran && MultiAppDragRegionView::runningDrag() == m_region) {
            m_ran = true;
            runInsideDragLoop(m_duringTheDrag);
        }
        return false;
    }

private:
    MultiAppDragRegionView *m_region;
    std::function<void()> m_duringTheDrag;
    bool m_ran = false;
};

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

} // namespace

class tst_GuideScreen : public QObject {
    Q_OBJECT

private slots:
    // Left and Right move between steps (Right never marks); with the overview open only Escape
    // acts, and it closes the overview. Escape otherwise unpins, else goes back to the picker.
    void keys_data()
    {
        QTest::addColumn<bool>("overview");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("overviewAfter");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("pinnedAfter");
        QTest::newRow("Left") << false << false << int(Qt::Key_Left) << 0 << false << "guide" << false;
        QTest::newRow("Right") << false << false << int(Qt::Key_Right) << 2 << false << "guide" << false;
        QTest::newRow("Escape goes back") << false << false << int(Qt::Key_Escape) << 1 << false << "pickApp" << false;
        QTest::newRow("Escape unpins") << false << true << int(Qt::Key_Escape) << 1 << false << "guide" << false;
        QTest::newRow("overview: Left ignored") << true << false << int(Qt::Key_Left) << 1 << true << "guide" << false;
        QTest::newRow("overview: Right ignored") << true << false << int(Qt::Key_Right) << 1 << true << "guide" << false;
        QTest::newRow("overview: Escape closes it") << true << true << int(Qt::Key_Escape) << 1 << false << "guide" << true;
    }
    void keys()
    {
        QFETCH(bool, overview);
        QFETCH(bool, pinned);
        QFETCH(int, key);
        QFETCH(int, step);
        QFETCH(bool, overviewAfter);
        QFETCH(QString, route);
        QFETCH(bool, pinnedAfter);
        GuideFixture guide;
        guide.model->selectGuideStep(1, guide.claude, false);
        guide.model->setIsPinned(pinned);
        guide.sync();
        if (overview)
            guide.view->header()->toggle()->click();
        QCOMPARE(guide.view->showsAllSteps(), overview);

        QTest::keyClick(guide.view.get(), Qt::Key(key));
        guide.sync();
        QCOMPARE(guide.model->currentStepIndex(), step);
        QCOMPARE(guide.view->showsAllSteps(), overviewAfter);
        QCOMPARE(guide.model->route(), route == QLatin1String("guide") ? AppRoute::appGuide(guide.claude) : AppRoute::pickApp());
        QCOMPARE(guide.model->isPinned(), pinnedAfter);
        QVERIFY(!guide.model->grants().isMarked(guide.model->buildSteps(guide.claude).at(1).id(), guide.claude));
    }

    // Left on the first step stays; Right past the last step opens the completion screen; Left
    // there returns to the last step.
    void keysAtTheEnds()
    {
        GuideFixture guide;
        QTest::keyClick(guide.view.get(), Qt::Key_Left);
        guide.sync();
        QCOMPARE(guide.model->currentStepIndex(), 0);
        const int last = int(guide.model->buildSteps(guide.claude).size()) - 1;
        guide.model->selectGuideStep(last, guide.claude, false);
        guide.sync();
        QTest::keyClick(guide.view.get(), Qt::Key_Right);
        guide.sync();
        QVERIFY(guide.model->showingAppCompletion());
        QCOMPARE(guide.view->centre()->shownLayer(), GuideLayer::completion);
        QTest::keyClick(guide.view.get(), Qt::Key_Left);
        guide.sync();
        QVERIFY(!guide.model->showingAppCompletion());
        QCOMPARE(guide.model->currentStepIndex(), last);
    }

    // A drag that the target refuses (offscreen every drag is) marks nothing and says nothing.
    void refusedDragMarksNothing()
    {
        GuideFixture guide;
        HeroAppDragCard *card = guide.stage()->dragCard();
        QVERIFY(card);
        dragOnce(card->dragRegion());
        guide.sync();
        QVERIFY(!guide.model->grants().isMarked(QStringLiteral("accessibility"), guide.claude));
        QCOMPARE(guide.model->statusBanner(), std::nullopt);
    }

    // A poll that lands while the card's drag runs updates the card in place; even a step change
    // meanwhile waits until the drag has ended.
    void pollDuringDragKeepsTheCard()
    {
        GuideFixture guide;
        QPointer<StepStageView> stage = guide.stage();
        QPointer<HeroAppDragCard> card = stage->dragCard();
        QStringList log;
        WhileDragging during(card->dragRegion(), [&] {
            guide.harness.platform.accessibility.setSettingsWindows(
                QJsonArray{settingsWindowJson(QStringLiteral("Accessibility"), {{"Claude:on"}})});
            guide.model->pollSystemSettingsNow();
            guide.harness.settle();
            QCoreApplication::processEvents();  // the screen's queued sync
            log << (card && guide.stage() == stage ? "kept" : "replaced")
                << (card && card->inputs().isGranted ? "updated" : "stale");
            guide.model->advanceGuideStep(guide.claude, false, false);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            log << (card && guide.stage() == stage ? "kept" : "replaced");
        });
        dragOnce(card->dragRegion());
        QCOMPARE(log, (QStringList{"kept", "updated", "kept"}));
        QTRY_VERIFY(guide.stage() && guide.stage() != stage);  // after the drag: the next step
        QCOMPARE(guide.stage()->permissionID(), QStringLiteral("screenRecording"));
        QTRY_VERIFY(!stage);
    }

    // A click on the card before its pane was opened opens it (pinning the window first) and
    // leaves the hint showing once the pane's own toast has come (and when the pane could not
    // open); after, it only hints.
    void cardClick_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("openedBefore");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("panesOpened");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("pinnedAfter");
        QTest::newRow("not opened, window") << false << false << false << 1 << "status.holdCardToDrag" << true;
        QTest::newRow("not opened, pinned") << true << false << false << 1 << "status.holdCardToDrag" << true;
        QTest::newRow("not opened, refused") << false << false << true << 0 << "status.holdCardToDrag" << true;
        QTest::newRow("opened") << false << true << false << 0 << "status.keepHoldingToDrag" << false;
    }
    void cardClick()
    {
        QFETCH(bool, pinned);
        QFETCH(bool, openedBefore);
        QFETCH(bool, refused);
        QFETCH(int, panesOpened);
        QFETCH(QString, toast);
        QFETCH(bool, pinnedAfter);
        GuideFixture guide;
        guide.model->setIsPinned(pinned);
        if (openedBefore)
            guide.model->openSettings(guide.model->buildSteps(guide.claude).first().definition);
        guide.sync();
        guide.harness.platform.workspace.clearRecords();
        guide.harness.platform.workspace.setAcceptsByDefault(!refused);

        QTest::mouseClick(guide.stage()->dragCard()->dragRegion(), Qt::LeftButton, {}, QPoint(20, 20));
        guide.harness.advance(0.5);  // past the pinning delay and the pane's toast
        QCOMPARE(guide.harness.platform.workspace.openedUrls().size(), panesOpened);
        QCOMPARE(guide.model->lastOpenError().has_value(), refused);
        QCOMPARE(guide.toast(), guide.model->t(toast));
        QCOMPARE(guide.model->isPinned(), pinnedAfter);
    }

    // Step one, the footer's mark-and-next and Next.
    void stepOneAndFooter()
    {
        GuideFixture guide;
        StepOneSettingsButton *stepOne = guide.stage()->stepOneButton();
        QVERIFY(!stepOne->isOpened());
        stepOne->click();
        guide.harness.advance(0.1);
        guide.sync();
        QCOMPARE(guide.harness.platform.workspace.requestedUrls().size(), 1);
        QVERIFY(guide.stage()->stepOneButton()->isOpened());

        GuideActionBar *bar = guide.view->actionBar();
        QCOMPARE(bar->trailingButton()->title(), guide.model->t("guide.markAndNext"));
        bar->trailingButton()->click();
        guide.sync();
        QVERIFY(guide.model->grants().isMarked(QStringLiteral("accessibility"), guide.claude));
        QCOMPARE(guide.model->currentStepIndex(), 1);
        QVERIFY(bar->previousButton()->isVisible());
        bar->previousButton()->click();
        guide.sync();
        QCOMPARE(guide.model->currentStepIndex(), 0);
        // Granted now: the left button toggles the mark off, Next moves on without marking.
        QCOMPARE(bar->leadingButton()->title(), guide.model->t("guide.statusEnabled"));
        bar->leadingButton()->click();
        guide.sync();
        QVERIFY(!guide.model->grants().isMarked(QStringLiteral("accessibility"), guide.claude));
    }

    // Copy-and-launch puts exactly the prompt on the pasteboard, launches the app once and leaves
    // its own banner showing; without a prompt, or once granted, it only launches.
    void copyAndLaunch_data()
    {
        QTest::addColumn<QString>("permission");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("copies");
        QTest::addColumn<QString>("banner");
        QTest::newRow("with a prompt") << "microphone" << false << true << "guide.copiedAndLaunchedBanner";
        QTest::newRow("granted") << "microphone" << true << false << "guide.launchedTriggerBanner";
        QTest::newRow("without a prompt") << "systemAdministration" << false << false << "guide.launchedTriggerBanner";
    }
    void copyAndLaunch()
    {
        QFETCH(QString, permission);
        QFETCH(bool, marked);
        QFETCH(bool, copies);
        QFETCH(QString, banner);
        GuideFixture guide;
        if (guide.indexOf(permission) < 0)
            guide.model->addExtraPermission(permission, guide.claude);
        if (marked)
            guide.model->markGranted(permission, {guide.claude});
        guide.goToStep(permission);
        AppTriggerCard *card = guide.stage()->triggerCard();
        QVERIFY(card);
        const PermissionDefinition definition = *guide.model->config()->permission(permission);
        const QString title = definition.localizedShortTitle(guide.model->language());

        card->primaryButton()->click();
        guide.sync();
        const QStringList expectedWrites = copies ? QStringList{*definition.localizedEffectiveTriggerPrompt(guide.model->language())}
                                                  : QStringList{};
        QCOMPARE(guide.harness.platform.pasteboard.writes(), expectedWrites);
        QCOMPARE(guide.harness.platform.appLauncher.launchedApps(), QStringList{guide.claude});
        const QString expectedBanner = copies ? guide.model->t(banner, {"Claude"}) : guide.model->t(banner, {"Claude", title});
        QCOMPARE(guide.toast(), expectedBanner);
        QCOMPARE(card->promptBox()->isShowingCopied(), copies);
        guide.harness.advance(2.3);
        QCOMPARE(guide.model->statusBanner(), std::nullopt);
    }

    // Listed but off: the callout, open-Settings as the primary button, launch as the second one.
    void triggerCardListedOff()
    {
        GuideFixture guide;
        guide.goToStep(QStringLiteral("automation"));
        guide.readSettingsWindow(QStringLiteral("Automation"), {"Claude:off"});
        AppTriggerCard *card = guide.stage()->triggerCard();
        QCOMPARE(card->state().body, TriggerCardState::Body::disabledCallout);
        guide.harness.platform.workspace.clearRecords();
        card->primaryButton()->click();
        QCOMPARE(guide.harness.platform.workspace.requestedUrls().size(), 1);
        QVERIFY(guide.harness.platform.appLauncher.launchedApps().isEmpty());
        card->secondaryButton()->click();
        QCOMPARE(guide.harness.platform.appLauncher.launchedApps(), QStringList{guide.claude});
        QCOMPARE(guide.toast(), guide.model->t("status.launchedApp", {"Claude"}));
    }

    // The header's segments and the overview's rows select steps and close the overview; the
    // overview's menu adds an extra step.
    void headerAndOverview()
    {
        GuideFixture guide;
        GuideSegmentTrack *track = guide.view->header()->track();
        QCOMPARE(track->cells().size(), guide.model->buildSteps(guide.claude).size());
        track->cells().at(3)->click();
        guide.sync();
        QCOMPARE(guide.model->currentStepIndex(), 3);
        // A segment reached with Tab runs with Return too.
        QTest::keyClick(track->cells().at(2), Qt::Key_Return);
        guide.sync();
        QCOMPARE(guide.model->currentStepIndex(), 2);
        track->cells().at(3)->click();
        guide.sync();

        // The pointer over a segment shows that step in the read-out; leaving shows the position again.
        const QPoint overFifth = track->cells().at(4)->geometry().center();
        QTest::mouseMove(track, overFifth);
        QCOMPARE(guide.view->header()->readout().mid(0, 2), (QStringList{"5 / 5", guide.model->shortPaneTitle("microphone")}));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(track, &leave);
        QCOMPARE(guide.view->header()->readout().first(), guide.model->t("guide.stepProgress", {4, 5}));
        // A click goes to the segment under the pointer.
        QTest::mouseClick(track, Qt::LeftButton, {}, overFifth);
        guide.sync();
        QCOMPARE(guide.model->currentStepIndex(), 4);

        guide.view->header()->toggle()->click();
        QCOMPARE(guide.view->centre()->shownLayer(), GuideLayer::overview);
        GuideOverview *overview = guide.view->centre()->overview();
        QVERIFY(overview->showsSectionSeparator());
        QCOMPARE(guide.view->actionBar()->trailingButton()->title(), guide.model->t("guide.backToCurrentStep"));
        const QList<StepChecklistRow *> dragRows = overview->dragSection()->rows();
        QCOMPARE(dragRows.size(), 3);
        QVERIFY(overview->triggerSection()->rows().at(1)->row().isCurrent);
        QCOMPARE(overview->triggerSection()->rows().at(0)->row().number, 4);
        dragRows.at(1)->click();
        guide.sync();
        QVERIFY(!guide.view->showsAllSteps());
        QCOMPARE(guide.model->currentStepIndex(), 1);

        guide.view->header()->toggle()->click();
        QMenu *extras = guide.view->centre()->overview()->extraMenu()->menu();
        QVERIFY(!extras->actions().isEmpty());
        const QString added = guide.view->centre()->overview()->extraMenu()->extras().first().id;
        extras->actions().first()->trigger();
        guide.sync();
        QVERIFY(!guide.view->showsAllSteps());
        QCOMPARE(guide.stage()->permissionID(), added);
    }

    // The read-out's figures roll the way the person moved: the step position down after a step
    // back, the hovered position down after a move to a lower segment; entering the track again
    // keeps the last direction.
    void readoutFiguresRoll()
    {
        GuideFixture guide;
        GuideProgressHeaderBar *header = guide.view->header();
        QTest::keyClick(guide.view.get(), Qt::Key_Right);
        guide.sync();
        QVERIFY(!header->progressFigure()->rolledDown());
        QVERIFY(header->progressFigure()->isRolling());
        QTest::keyClick(guide.view.get(), Qt::Key_Left);
        guide.sync();
        QVERIFY(header->progressFigure()->rolledDown());
        QCOMPARE(header->progressFigure()->text(), guide.model->t("guide.stepProgress", {1, 5}));

        GuideSegmentTrack *track = header->track();
        const auto hover = [&](int index) { QTest::mouseMove(track, track->cells().at(index)->geometry().center()); };
        hover(1);
        hover(4);
        QVERIFY(!header->positionFigure()->rolledDown());
        QCOMPARE(header->positionFigure()->text(), QStringLiteral("5 / 5"));
        hover(0);
        QVERIFY(header->positionFigure()->rolledDown());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(track, &leave);
        hover(2);
        QVERIFY(header->positionFigure()->rolledDown());
        QCOMPARE(header->positionFigure()->text(), QStringLiteral("3 / 5"));
    }

    // The pointer over a segment eases its bar up to the hover look and the read-out over to
    // that step; leaving eases both back. A click mid-motion still goes to the segment under it.
    void hoverEases()
    {
        ManualAnimationClock clock;
        GuideFixture guide;
        GuideProgressHeaderBar *header = guide.view->header();
        GuideSegmentTrack *track = header->track();
        // The pointer starts away from the track (an earlier test may have left it there).
        QTest::mouseMove(header, QPoint(1, 1));
        clock.advance(0.2);
        const GuideProgressSegment segment;  // the third step, neither granted nor listed off
        const QColor restColor = GuideProgressHeaderState::baseSegmentColor(segment, false);
        const QColor hoverColor = GuideProgressHeaderState::baseSegmentColor(segment, true);
        const GuideSegmentTrack::BarLook rest = track->barLook(2);
        QCOMPARE(rest.color, restColor);
        const auto between = [](qreal value, qreal a, qreal b) { return value > std::min(a, b) && value < std::max(a, b); };

        const QPoint overThird = track->cells().at(2)->geometry().center();
        QTest::mouseMove(track, overThird);
        clock.advance(0.07);
        GuideSegmentTrack::BarLook look = track->barLook(2);
        QVERIFY(look.rect.height() > rest.rect.height());
        QVERIFY(between(look.color.alphaF(), restColor.alphaF(), hoverColor.alphaF()));
        QVERIFY(between(header->hoverReadoutOpacity(), 0, 1));
        QVERIFY(between(header->defaultReadoutOpacity(), 0, 1));
        clock.advance(0.07);
        const GuideSegmentTrack::BarLook hovered = track->barLook(2);
        QVERIFY(hovered.rect.height() > look.rect.height());
        QCOMPARE(hovered.color, hoverColor);
        QCOMPARE(header->hoverReadoutOpacity(), 1.0);
        QCOMPARE(header->defaultReadoutOpacity(), 0.0);

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(track, &leave);
        clock.advance(0.07);
        look = track->barLook(2);
        QVERIFY(between(look.rect.height(), rest.rect.height(), hovered.rect.height()));
        QVERIFY(between(header->defaultReadoutOpacity(), 0, 1));
        clock.advance(0.07);
        QCOMPARE(track->barLook(2).rect, rest.rect);
        QCOMPARE(track->barLook(2).color, restColor);
        QCOMPARE(header->defaultReadoutOpacity(), 1.0);
        QCOMPARE(header->hoverReadoutOpacity(), 0.0);

        // Halfway into the ease, a click just inside the segment's cell selects that segment.
        QTest::mouseMove(track, overThird);
        clock.advance(0.07);
        QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->cells().at(2)->geometry().left() + 1, overThird.y()));
        guide.sync();
        QCOMPARE(guide.model->currentStepIndex(), 2);
    }

    // A footer slot whose row changes cross-fades to it and ends with only the new content.
    // Previous slides in from the trailing edge as it fades in; leaving, it is gone at once (no
    // clicks) while its picture slides back out and fades.
    void footerMotion()
    {
        ManualAnimationClock clock;
        GuideFixture guide;
        GuideActionBar *bar = guide.view->actionBar();
        const auto between = [](qreal value, qreal high) { return value > 0 && value < high; };
        const QList<const InPlaceFade *> slotFades{bar->leadingFade(), bar->trailingFade()};

        // The overview's hint and back button take the place of Skip and the step's buttons.
        guide.view->header()->toggle()->click();
        guide.sync();
        clock.advance(0.08);
        for (const InPlaceFade *fade : slotFades) {
            QVERIFY(fade->isVisible());
            QVERIFY(between(fade->outgoingOpacity(), 1));
            QVERIFY(between(fade->incomingOpacity(), 1));
        }
        clock.advance(0.08);
        for (const InPlaceFade *fade : slotFades) {
            QVERIFY(!fade->isRunning());
            QVERIFY(!fade->isVisible());
            QCOMPARE(fade->incomingOpacity(), 1.0);
        }
        QVERIFY(bar->hint()->isVisible());
        QVERIFY(!bar->leadingButton()->isVisible());
        QVERIFY(!bar->previousButton()->isVisible());
        QCOMPARE(bar->trailingButton()->title(), guide.model->t("guide.backToCurrentStep"));
        guide.view->header()->toggle()->click();
        guide.sync();
        clock.advance(0.2);

        // Mark and Next stays in its row: only Previous moves.
        bar->trailingButton()->click();
        guide.sync();
        QVERIFY(!bar->trailingFade()->isRunning());
        const EdgeSlideFade *slide = bar->previousSlide();
        QVERIFY(bar->previousButton()->isVisible());
        clock.advance(0.08);
        QVERIFY(between(slide->opacity(), 1));
        QVERIFY(between(slide->shift(), bar->previousButton()->width()));
        clock.advance(0.08);
        QCOMPARE(slide->opacity(), 1.0);
        QCOMPARE(slide->shift(), 0.0);

        bar->previousButton()->click();
        guide.sync();
        QCOMPARE(guide.model->currentStepIndex(), 0);
        QVERIFY(!bar->previousButton()->isVisible());
        clock.advance(0.08);
        QVERIFY(slide->isVisible());
        QVERIFY(between(slide->opacity(), 1));
        QVERIFY(slide->shift() > 0);
        clock.advance(0.08);
        QVERIFY(!slide->isRunning());
        QVERIFY(!slide->isVisible());
        QCOMPARE(slide->opacity(), 0.0);
    }

    // The more menu: open, reveal and copy the path; reset only once a step is granted.
    void moreMenu()
    {
        GuideFixture guide;
        QMenu *menu = guide.view->topBar()->moreMenu();
        const QString open = guide.model->t("common.openAppNamed", {"Claude"});
        QCOMPARE(actionTexts(menu), (QStringList{open, guide.model->t("common.revealInFinder"), guide.model->t("common.copyPath"),
                                                 "--", "com.anthropic.claude"}));
        menu->actions().at(0)->trigger();
        menu->actions().at(1)->trigger();
        menu->actions().at(2)->trigger();
        QCOMPARE(guide.harness.platform.appLauncher.launchedApps(), QStringList{guide.claude});
        QCOMPARE(guide.harness.platform.appLauncher.revealedPaths(), QStringList{guide.claude});
        QCOMPARE(guide.harness.platform.pasteboard.writes(), QStringList{guide.claude});

        guide.model->markGranted(QStringLiteral("accessibility"), {guide.claude});
        guide.sync();
        QCOMPARE(actionTexts(menu).mid(3), (QStringList{"--", "com.anthropic.claude", "--", guide.model->t("guide.resetAppProgress")}));
        menu->actions().last()->trigger();
        guide.sync();
        QVERIFY(!guide.model->grants().isMarked(QStringLiteral("accessibility"), guide.claude));
        QCOMPARE(actionTexts(menu).size(), 5);
    }

    // The back button of a pinned panel only unpins; pressed again it returns to the picker.
    void backButton()
    {
        GuideFixture guide;
        guide.model->setIsPinned(true);
        guide.sync();
        TopChromeCapsuleButton *back = guide.view->topBar()->backButton();
        QCOMPARE(back->symbol(), QStringLiteral("arrow.down.left.and.arrow.up.right"));
        back->click();
        QVERIFY(!guide.model->isPinned());
        QCOMPARE(guide.model->route(), AppRoute::appGuide(guide.claude));
        guide.sync();
        QCOMPARE(back->symbol(), QStringLiteral("chevron.left"));
        back->click();
        QCOMPARE(guide.model->route(), AppRoute::pickApp());
    }

    // Titles from the person's preset copy and app names are text: "&" stays "&" in menus,
    // markup stays markup in tooltips and labels.
    void outsideTextIsText()
    {
        const QString title = QStringLiteral("Photos & <b>Videos</b>");
        GuideFixture guide([&](ModelHarness &) {
            ModelHarness::writeUserConfig([&](QJsonObject &root) {
                QJsonArray permissions = root.value("permissions").toArray();
                for (qsizetype i = 0; i < permissions.size(); ++i) {
                    QJsonObject permission = permissions.at(i).toObject();
                    if (permission.value("id") == QLatin1String("photos"))
                        permission.insert("title", title);
                    permissions.replace(i, permission);
                }
                root.insert("permissions", permissions);
            });
        });
        guide.view->header()->toggle()->click();
        const QStringList extras = actionTexts(guide.view->centre()->overview()->extraMenu()->menu());
        QVERIFY2(extras.contains(QStringLiteral("Photos && <b>Videos</b>")), qPrintable(extras.join(" | ")));
        guide.view->header()->toggle()->click();

        guide.model->addExtraPermission(QStringLiteral("photos"), guide.claude);
        guide.sync();
        QCOMPARE(guide.stage()->state().title, title);
        GuideSegmentTrack *track = guide.view->header()->track();
        const int photos = guide.indexOf(QStringLiteral("photos"));
        QCOMPARE(track->cells().at(photos)->accessibleName(), title);
        QVERIFY(!track->cells().at(photos)->accessibleDescription().contains(QStringLiteral("&lt;")));

        // The segment's tooltip shows the title verbatim, escaped.
        const QPoint onSegment = track->cells().at(photos)->geometry().center();
        QHelpEvent help(QEvent::ToolTip, onSegment, track->mapToGlobal(onSegment));
        QCoreApplication::sendEvent(track, &help);
        const QString tip = QToolTip::text();
        QVERIFY2(tip.contains(QStringLiteral("&amp;")) && tip.contains(QStringLiteral("&lt;b&gt;Videos&lt;/b&gt;")),
                 qPrintable(tip));
    }

    // The app's name from outside: the top bar and the more menu show it as it is.
    void appNameWithMarkupAndAmpersand()
    {
        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("R&D <i>Agent</i>"));
        AppModel &model = harness.startScanned();
        model.openAppGuide(app);
        harness.settle();
        AppGuideView view(model, app, app);
        view.flushSync();
        QCOMPARE(view.topBar()->nameLabel()->text(), QStringLiteral("R&D <i>Agent</i>"));
        QCOMPARE(view.topBar()->moreMenu()->actions().first()->text(), model.t("common.openAppNamed", {"R&&D <i>Agent</i>"}));
    }

    // The completion screen: its summary and chips, and the buttons that leave the guide.
    void completion()
    {
        GuideFixture guide;
        guide.model->markGranted(QStringLiteral("accessibility"), {guide.claude});
        const int last = int(guide.model->buildSteps(guide.claude).size()) - 1;
        guide.model->selectGuideStep(last, guide.claude, false);
        guide.sync();
        QCOMPARE(guide.view->actionBar()->trailingButton()->title(), guide.model->t("guide.markAndFinish"));
        guide.view->actionBar()->trailingButton()->click();
        guide.sync();
        QCOMPARE(guide.view->centre()->shownLayer(), GuideLayer::completion);
        GuideCompletionStage *completion = guide.view->centre()->completion();
        QCOMPARE(completion->summaryLabel()->text(), guide.model->t("guide.completionSummary", {2, last + 1}));
        QCOMPARE(completion->chips().size(), last + 1);
        QCOMPARE(guide.view->actionBar()->leadingButton()->title(), guide.model->t("common.home"));
        QVERIFY(!guide.view->performPrimaryAction());  // nothing to open here

        guide.model->setIsPinned(true);
        completion->configureNextButton()->click();
        QVERIFY(!guide.model->isPinned());
        QCOMPARE(guide.model->route(), AppRoute::pickApp());
    }

    // A guide without steps shows the spinner, no header, and only Home.
    void noSteps()
    {
        ModelHarness harness;
        ModelHarness::writeUserConfig([](QJsonObject &root) {
            QJsonArray presets = root.value("presets").toArray();
            for (qsizetype i = 0; i < presets.size(); ++i) {
                QJsonObject preset = presets.at(i).toObject();
                preset.insert("permissionIDs", QJsonArray());
                preset.insert("includeInfoPlistFindings", false);
                presets.replace(i, preset);
            }
            root.insert("presets", presets);
            root.insert("aiCommonPermissionIDs", QJsonArray());
        });
        const QString app = harness.makeApp(QStringLiteral("Plain"));
        AppModel &model = harness.startScanned();
        QVERIFY(model.buildSteps(app).isEmpty());
        model.openAppGuide(app);
        AppGuideView view(model, app, app);
        view.flushSync();
        QCOMPARE(view.centre()->shownLayer(), GuideLayer::spinner);
        QVERIFY(view.header()->isHidden());
        QCOMPARE(view.actionBar()->leadingButton()->title(), model.t("common.home"));
        QVERIFY(view.actionBar()->trailingButton()->isHidden());
        QVERIFY(!view.performPrimaryAction());
    }
};

QTEST_MAIN(tst_GuideScreen)
#include "tst_GuideScreen.moc"
