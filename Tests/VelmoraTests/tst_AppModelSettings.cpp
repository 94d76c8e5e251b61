// Opening the settings panes, pinning the window, the poll gate and live detection.

#include "GrantLogStore.h"
#include "ModelHarness.h"
#include "PollGate.h"
#include "SystemSettingsLinks.h"

#include <QDir>
#include <QJsonArray>
#include <QtTest>

using namespace velmora;

using Action = PollGate::Action;
// QTest keeps table cells as variants, so the type has to be registered before addColumn<Action>()
// and QFETCH use it.
Q_DECLARE_METATYPE(Action)

namespace {

// Readings of the settings window waiting in the executor (they are the only utility work here).
int pendingReadings(ModelHarness &harness)
{
    // Counts what is queued and not yet run. Tests therefore look before settle(), which empties
    // the queue.
    const QList<Executor::Priority> priorities = harness.platform.executor.pendingPriorities();
    return int(std::count(priorities.cbegin(), priorities.cend(), Executor::Priority::Utility));
}

// Keeps the part after the last question mark, so modern and legacy links to the same pane compare
// equal. A link without a question mark comes back whole.
QStringList anchorsOf(const QList<QUrl> &urls)
{
    QStringList anchors;
    for (const QUrl &url : urls)
        anchors.append(url.toString().section(QLatin1Char('?'), -1));
    return anchors;
}

// "permission:App" pairs of a dictionary from permission id to app paths; `pathOf` maps names.
QStringList pairs(const QHash<QString, QSet<QString>> &byPermission, const QHash<QString, QString> &nameOf)
{
    // Hash and set order is unspecified, so the result is sorted; expected lists in the tables
    // must be written in sorted order too. A path without a name stays as it is and shows up in
    // the failure message, and a permission with an empty set yields no pair.
    QStringList result;
    for (auto it = byPermission.cbegin(); it != byPermission.cend(); ++it)
        for (const QString &path : it.value())
            result.append(it.key() + QLatin1Char(':') + nameOf.value(path, path));
    result.sort();
    return result;
}

// For ids that the loaded configuration contains: the lookup result is dereferenced without a
// check.
PermissionDefinition definition(AppModel &model, const QString &id)
{
    return *model.config()->permission(id);
}

} // namespace

// The tests drive time and background work by hand. The scheduler moves only when advanced and
// queued jobs wait for the executor, so a test can stop between asking for a reading, running it
// and applying it.
class tst_AppModelSettings : public QObject {
    Q_OBJECT

private slots:
    // Trust is decided first, then the route, then force, and only last whether Settings runs. The
    // rows pin down this order by setting a later input against an earlier one.
    void pollGate_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<AppRoute::Kind>("route");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("force");
        QTest::addColumn<Action>("action");

        using Kind = AppRoute::Kind;
        QTest::newRow("guide, running") << true << Kind::appGuide << true << false << Action::read;
        QTest::newRow("stage, running") << true << Kind::permissionStage << true << false << Action::read;
        // Settings is closed on a route that needs live data, so the old snapshot would show a
        // state nobody can confirm any more.
        QTest::newRow("guide, closed") << true << Kind::appGuide << false << false << Action::dropSnapshot;
        // Differs from the row above only in `force`, which turns the dropped snapshot into a
        // reading.
        QTest::newRow("guide, closed, forced") << true << Kind::appGuide << false << true << Action::read;
        QTest::newRow("home, running") << true << Kind::home << true << false << Action::keepSnapshot;
        // Force does not open the gate on a route without live data: the snapshot is kept and
        // nothing is read.
        QTest::newRow("app picker, forced") << true << Kind::pickApp << true << true << Action::keepSnapshot;
        QTest::newRow("permission picker, closed") << true << Kind::pickPermission << false << false << Action::keepSnapshot;
        // Missing trust outweighs a suitable route, a running Settings and force together.
        QTest::newRow("untrusted guide, running, forced") << false << Kind::appGuide << true << true << Action::dropSnapshot;
        // Home normally keeps its snapshot; without trust it is dropped there as well.
        QTest::newRow("untrusted home") << false << Kind::home << true << false << Action::dropSnapshot;
    }

    void pollGate()
    {
        QFETCH(bool, trusted);
        QFETCH(AppRoute::Kind, route);
        QFETCH(bool, running);
        QFETCH(bool, force);
        QFETCH(Action, action);

        // Counts the calls to the callback, because asking the workspace when the answer can't
        // matter would be wasted work on each tick.
        int runningAsked = 0;
        const Action decided = PollGate::decide(trusted, route, force, [&] {
            ++runningAsked;
            return running;
        });
        QCOMPARE(decided, action);
        // The workspace is asked only where its answer decides.
        const bool needsAnswer = trusted && !force && (route == AppRoute::Kind::appGuide || route == AppRoute::Kind::permissionStage);
        // For example, "guide, running" asks once, while the same route with force, any other
        // route or missing trust asks zero times.
        QCOMPARE(runningAsked, needsAnswer ? 1 : 0);
    }

    // The gate as the model drives it: by the tick, or by activation ("activate").
    void pollGateInTheModel_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("onGuide");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("activate");
        QTest::addColumn<int>("readings");

        QTest::newRow("home, tick") << true << false << true << false << 0;
        QTest::newRow("guide, tick, running") << true << true << true << false << 1;
        // Pairs with the next row: Settings is closed in both, but activation forces a reading and
        // the tick does not.
        QTest::newRow("guide, tick, closed") << true << true << false << false << 0;
        QTest::newRow("guide, activation, closed") << true << true << false << true << 1;
        QTest::newRow("untrusted guide, activation") << false << true << true << true << 0;
    }

    void pollGateInTheModel()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, onGuide);
        QFETCH(bool, running);
        QFETCH(bool, activate);
        QFETCH(int, readings);

        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        if (onGuide)
            model.openAppGuide(app);
        // Runs whatever starting up and opening the guide queued, so the count below belongs to
        // the tick or the activation alone.
        harness.settle();
        // Changed after the model has started, so the model has to notice the new trust itself;
        // the last check of this test relies on that.
        harness.platform.accessibility.setTrusted(trusted);
        harness.platform.workspace.setSystemSettingsRunning(running);

        if (activate) {
            model.applicationBecameActive();
            QCOMPARE(pendingReadings(harness), 0);  // in a later turn
            // Runs what is due without moving the clock, so the reading comes from the activation
            // and not from the one-second tick.
            harness.platform.scheduler.runDue();
        } else {
            // One second is enough for one tick. Only the scheduler moves here and the executor
            // does not, so a reading that was started is still queued when it is counted.
            harness.platform.scheduler.advance(1.0);
        }
        QCOMPARE(pendingReadings(harness), readings);
        QCOMPARE(model.hasAccessibilityAccess(), trusted);
    }

    void oneReadingAtATime()
    {
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        model.pollSystemSettingsNow();
        model.pollSystemSettingsNow();
        // The second request arrives while the first is still queued and is dropped, not lined up
        // behind it.
        QCOMPARE(pendingReadings(harness), 1);
        harness.settle();
        model.pollSystemSettingsNow();
        // Once the first reading has finished, a new request must get through; otherwise detection
        // would stop after a single reading.
        QCOMPARE(pendingReadings(harness), 1);
    }

    // Refused prefixes: "modern", "legacy" or both. `reopened` is whether the link is opened again
    // 1.15 s later because Settings was not running.
    void openOutcomes_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("linksAtOnce");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<int>("followUpReadings");

        // Two follow-up readings are expected when trusted, one by 0.45 s and one by 1.35 s after
        // opening.
        QTest::newRow("opened while running") << QStringList{} << true << true << true << 1 << false << 2;
        // The second link is left out of linksAtOnce, as it is requested only after the clock
        // moves.
        QTest::newRow("cold start opens again") << QStringList{} << false << true << true << 1 << true << 2;
        // Two links at once: the refused modern one is recorded as well, followed by the legacy
        // one.
        QTest::newRow("legacy fallback") << QStringList{"modern"} << true << true << true << 2 << false << 2;
        QTest::newRow("untrusted: no follow-up readings") << QStringList{} << true << false << true << 1 << false << 0;
        // With both forms refused, nothing is scheduled: no second attempt, although Settings is
        // not running, and no follow-up readings.
        QTest::newRow("refused") << QStringList{"modern", "legacy"} << false << true << false << 2 << false << 0;
    }

    void openOutcomes()
    {
        QFETCH(QStringList, refused);
        QFETCH(bool, running);
        QFETCH(bool, trusted);
        QFETCH(bool, opened);
        QFETCH(int, linksAtOnce);
        QFETCH(bool, reopened);
        QFETCH(int, followUpReadings);

        ModelHarness harness;
        RecordingWorkspace &workspace = harness.platform.workspace;
        if (refused.contains(QStringLiteral("modern")))
            workspace.refusePrefix(SystemSettingsLinks::modernPrefix());
        if (refused.contains(QStringLiteral("legacy")))
            workspace.refusePrefix(SystemSettingsLinks::legacyPrefix());
        workspace.setSystemSettingsRunning(running);
        harness.platform.accessibility.setTrusted(trusted);
        AppModel &model = harness.startScanned();

        model.openSettings(definition(model, QStringLiteral("camera")));
        // The workspace records requests and not successes, so refused links count here.
        QCOMPARE(workspace.requestedUrls().size(), linksAtOnce);
        QCOMPARE(anchorsOf(workspace.requestedUrls()).first(), QStringLiteral("Privacy_Camera"));
        // Error, opened id and banner go together: a failure sets only the error, a success only
        // the other two.
        QCOMPARE(model.lastOpenError().has_value(), !opened);
        QCOMPARE(model.openedPermissionIDs().contains(QStringLiteral("camera")), opened);
        QCOMPARE(model.statusBanner().has_value(), opened);
        if (opened)
            QCOMPARE(*model.statusBanner(), model.t(QStringLiteral("status.openedSettings"), {model.shortPaneTitle(QStringLiteral("camera"))}));

        int readings = 0;
        // The 1.15 s reopening falls within the second step, as 0.45 + 0.9 = 1.35.
        for (double step : {0.45, 0.9}) {  // to 0.45 s, then to 1.35 s
            harness.platform.scheduler.advance(step);
            readings += pendingReadings(harness);
            // Finishes the first reading before the clock moves on; left queued, it would block
            // the second one and be counted twice.
            harness.settle();
        }
        QCOMPARE(readings, followUpReadings);
        // No tick disturbs these counts, because no guide or stage is open in this test.
        QCOMPARE(workspace.requestedUrls().size(), linksAtOnce + (reopened ? 1 : 0));
    }

    void aSuccessClearsTheLastError()
    {
        ModelHarness harness;
        // Refuses links in general, so the first call fails whatever form it tries, and the second
        // one differs only in being accepted.
        harness.platform.workspace.setAcceptsByDefault(false);
        AppModel &model = harness.startScanned();
        model.openSettings(definition(model, QStringLiteral("camera")));
        QVERIFY(model.lastOpenError());
        harness.platform.workspace.setAcceptsByDefault(true);
        model.openSettings(definition(model, QStringLiteral("camera")));
        QCOMPARE(model.lastOpenError(), std::nullopt);
    }

    void guideToSettings_data()
    {
        QTest::addColumn<QString>("permission");
        QTest::addColumn<bool>("autoPin");
        QTest::addColumn<bool>("pinnedBefore");
        QTest::addColumn<bool>("pinnedAfter");
        QTest::addColumn<bool>("opensAtOnce");

        // Pinning comes first and the pane is opened after a short delay, so right after the call
        // no link has been requested.
        QTest::newRow("drag step pins, then opens") << "accessibility" << true << false << true << false;
        // Nothing changes about the window, so there is no reason to wait.
        QTest::newRow("already pinned opens at once") << "accessibility" << true << true << true << true;
        QTest::newRow("without auto-pin") << "accessibility" << false << false << false << true;
        // Auto-pin is asked for and still has no effect for camera, so the pane also opens without
        // delay.
        QTest::newRow("a trigger permission never pins") << "camera" << true << false << false << true;
    }

    void guideToSettings()
    {
        QFETCH(QString, permission);
        QFETCH(bool, autoPin);
        QFETCH(bool, pinnedBefore);
        QFETCH(bool, pinnedAfter);
        QFETCH(bool, opensAtOnce);

        ModelHarness harness;
        harness.platform.workspace.setSystemSettingsRunning(true);
        AppModel &model = harness.startScanned();
        model.setIsPinned(pinnedBefore);
        model.guideToSettings(definition(model, permission), autoPin);

        QCOMPARE(model.selectedPermissionID(), permission);
        QCOMPARE(model.isPinned(), pinnedAfter);
        QCOMPARE(harness.platform.workspace.requestedUrls().size(), opensAtOnce ? 1 : 0);
        // The delay is 0.08 s: at 0.079 s the delayed row has still requested nothing, and one
        // millisecond later it has.
        harness.platform.scheduler.advance(0.079);
        QCOMPARE(harness.platform.workspace.requestedUrls().size(), opensAtOnce ? 1 : 0);
        harness.platform.scheduler.advance(0.001);
        // Each row ends with one link, so the immediate rows don't open the pane a second time
        // when the delay has passed.
        QCOMPARE(harness.platform.workspace.requestedUrls().size(), 1);
    }

    void pinnedStepMovesOpenOnlyTheLastPane()
    {
        ModelHarness harness;
        harness.platform.workspace.setSystemSettingsRunning(true);
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        model.openAppGuide(app);
        // Following the steps with Settings happens only while pinned, so the moves below would
        // open nothing without this.
        model.setIsPinned(true);

        // Moves from step 0 to 1 and asks for its pane. The next move comes before that pane opens
        // and takes its place.
        model.advanceGuideStep(app, false, true);
        harness.platform.scheduler.advance(0.03);
        model.advanceGuideStep(app, false, true);
        model.selectGuideStep(1, app, false);  // no sync asked: the pending one still stands
        // 0.03 + 0.049 = 0.079 s after the first move and 0.049 s after the second: still nothing.
        // The pane opens at 0.080 s, which is 0.05 s after the second move.
        harness.platform.scheduler.advance(0.049);
        QVERIFY(harness.platform.workspace.requestedUrls().isEmpty());
        harness.platform.scheduler.advance(0.001);
        // The pane is that of step 2, full disk access, although the guide stands on step 1 by
        // now: the selection without sync did not redirect the pending opening.
        QCOMPARE(anchorsOf(harness.platform.workspace.requestedUrls()), QStringList{"Privacy_AllFiles"});

        model.selectGuideStep(0, app, true);
        model.setIsPinned(false);  // unpinned before it runs: nothing opens
        harness.platform.scheduler.advance(0.1);
        // Still the one link from before, so the pin is checked again when the delayed opening
        // runs and not only when it is asked for.
        QCOMPARE(harness.platform.workspace.requestedUrls().size(), 1);
    }

    void togglePinned_data()
    {
        QTest::addColumn<bool>("pinnedBefore");
        QTest::addColumn<bool>("onlyCamera");  // a configuration without the stage's or any drag permission
        QTest::addColumn<QStringList>("anchors");

        QTest::newRow("pinned: only unpins") << true << false << QStringList{};
        QTest::newRow("unpinned: pins and opens the active pane") << false << false << QStringList{"Privacy_Microphone"};
        // With only camera configured, the microphone stage has no definition to show and there is
        // no drag permission to fall back on, so no pane can be chosen.
        QTest::newRow("unpinned without an active permission: only pins") << false << true << QStringList{};
    }

    void togglePinned()
    {
        QFETCH(bool, pinnedBefore);
        QFETCH(bool, onlyCamera);
        QFETCH(QStringList, anchors);

        ModelHarness harness;
        if (onlyCamera) {
            // Filters the permissions down to camera and leaves the rest of the configuration as
            // it is. This must happen before the model starts and loads it.
            ModelHarness::writeUserConfig([](QJsonObject &root) {
                QJsonArray permissions;
                for (const QJsonValue &permission : root.value(QStringLiteral("permissions")).toArray())
                    if (permission.toObject().value(QStringLiteral("id")) == QStringLiteral("camera"))
                        permissions.append(permission);
                root.insert(QStringLiteral("permissions"), permissions);
            });
        }
        AppModel &model = harness.startScanned();
        QCOMPARE(model.usingUserConfigOverride(), onlyCamera);
        model.openPermissionStage(QStringLiteral("microphone"));
        // Confirms the precondition of the third row; with an active permission it would test the
        // same as the second.
        QCOMPARE(model.activePermission().has_value(), !onlyCamera);
        model.setIsPinned(pinnedBefore);
        model.togglePinned();
        QCOMPARE(model.isPinned(), !pinnedBefore);
        // The clock has not moved since the toggle, so the pane is requested within the call
        // itself and not after a delay.
        QCOMPARE(anchorsOf(harness.platform.workspace.requestedUrls()), anchors);
    }

    void enableLiveDetection_data()
    {
        QTest::addColumn<bool>("trustOnPrompt");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("readings");
        QTest::addColumn<QStringList>("anchors");

        // Trust given at the prompt leads straight to a reading, and no pane has to be opened.
        QTest::newRow("granted at the prompt") << true << "status.liveEnabled" << 1 << QStringList{};
        // Without trust there is nothing to read, so the user is taken to the Accessibility pane
        // instead.
        QTest::newRow("still missing") << false << "status.liveEnablePrompt" << 0 << QStringList{"Privacy_Accessibility"};
    }

    void enableLiveDetection()
    {
        QFETCH(bool, trustOnPrompt);
        QFETCH(QString, toast);
        QFETCH(int, readings);
        QFETCH(QStringList, anchors);

        ModelHarness harness;
        // Set before the model starts, so that it begins without access and the change can come
        // only from the prompt.
        harness.platform.accessibility.setTrusted(false);
        harness.platform.accessibility.setTrustOnPrompt(trustOnPrompt);
        harness.platform.workspace.setSystemSettingsRunning(true);
        AppModel &model = harness.startScanned();
        QVERIFY(!model.hasAccessibilityAccess());

        model.enableLiveDetection();
        QCOMPARE(harness.platform.accessibility.promptedTrustRequests(), 1);
        QCOMPARE(model.hasAccessibilityAccess(), trustOnPrompt);
        QCOMPARE(model.statusBanner(), std::optional<QString>(model.t(toast)));
        // The reading is queued although the model is not on a guide or stage, where the tick
        // would read nothing.
        QCOMPARE(pendingReadings(harness), readings);
        QCOMPARE(anchorsOf(harness.platform.workspace.requestedUrls()), anchors);
        // The Accessibility pane opened here serves the program's own access, so it must not count
        // as a permission the user has opened.
        QVERIFY(model.openedPermissionIDs().isEmpty());
        QCOMPARE(model.lastOpenError(), std::nullopt);
    }

    void activationAnnouncesNewTrust()
    {
        ModelHarness harness;
        harness.platform.accessibility.setTrusted(false);
        AppModel &model = harness.startScanned();
        // Trust changes behind the model's back, as when the user flips the switch in Settings and
        // then returns.
        harness.platform.accessibility.setTrusted(true);
        model.applicationBecameActive();
        // Activation does its work in a later turn, so the due work has to run before the new
        // trust is visible.
        harness.platform.scheduler.runDue();
        QVERIFY(model.hasAccessibilityAccess());
        // Trust found on activation has its own message, apart from the one shown after the
        // prompt.
        QCOMPARE(model.statusBanner(), std::optional<QString>(model.t(QStringLiteral("status.liveActive"))));
    }

    // Apps: Notes (catalogue), Claude (an agent: catalogue and shelf) and Outside (outside the
    // scanned folder, inspected). Marks and live sets are "permission:App" pairs.
    void applyingReadings_data()
    {
        QTest::addColumn<QString>("title");
        // The outer list holds the tables of the window, each inner one its rows as "App:on" or
        // "App:off".
        QTest::addColumn<QList<QStringList>>("lists");
        QTest::addColumn<QStringList>("marksBefore");
        QTest::addColumn<QStringList>("marksAfter");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");

        // The agent's switch is off and it had no mark, so it shows up as disabled but leaves the
        // log alone.
        QTest::newRow("a switch on marks")
            << "Accessibility" << QList<QStringList>{{"Notes:on", "Claude:off"}} << QStringList{}
            << QStringList{"accessibility:Notes"} << QStringList{"accessibility:Notes"} << QStringList{"accessibility:Claude"};
        // Notes has a row that is off and loses its mark. The agent has no row at all, which says
        // nothing about its state, so its mark stays and it is in neither live set.
        QTest::newRow("a switch off unmarks, no row keeps the mark")
            << "Accessibility" << QList<QStringList>{{"Notes:off"}}
            << QStringList{"accessibility:Notes", "accessibility:Claude"} << QStringList{"accessibility:Claude"}
            << QStringList{} << QStringList{"accessibility:Notes"};
        // The first table is screen recording, the second audio capture. Notes is on in the first
        // and off in the second, so it gains one mark and loses the other in the same reading.
        QTest::newRow("screen recording: two lists, two permissions")
            << "Screen & System Audio Recording" << QList<QStringList>{{"Notes:on"}, {"Claude:on", "Notes:off"}}
            << QStringList{"audioCapture:Notes"} << QStringList{"audioCapture:Claude", "screenRecording:Notes"}
            << QStringList{"audioCapture:Claude", "screenRecording:Notes"} << QStringList{"audioCapture:Notes"};
        // Without a second table nothing is known about audio capture: the old mark stays and no
        // live state is reported for it.
        QTest::newRow("screen recording: one list leaves audio alone")
            << "Screen Recording" << QList<QStringList>{{"Claude:on"}} << QStringList{"audioCapture:Notes"}
            << QStringList{"audioCapture:Notes", "screenRecording:Claude"} << QStringList{"screenRecording:Claude"}
            << QStringList{};
        QTest::newRow("the inspected app outside the lists")
            << "Camera" << QList<QStringList>{{"Outside:on"}} << QStringList{} << QStringList{"camera:Outside"}
            << QStringList{"camera:Outside"} << QStringList{};
        // The window title matches no permission, so the row for Notes must not be applied to any
        // of them, and marks made earlier survive.
        QTest::newRow("a pane of no permission changes nothing")
            << "Wi-Fi" << QList<QStringList>{{"Notes:on"}} << QStringList{"camera:Notes"} << QStringList{"camera:Notes"}
            << QStringList{} << QStringList{};
    }

    void applyingReadings()
    {
        QFETCH(QString, title);
        QFETCH(QList<QStringList>, lists);
        QFETCH(QStringList, marksBefore);
        QFETCH(QStringList, marksAfter);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);

        ModelHarness harness;
        // Table rows use app names, but the model works with paths that differ for each harness;
        // this map and its reverse translate between the two.
        QHash<QString, QString> pathOf{{"Notes", harness.makeApp(QStringLiteral("Notes"))},
                                       {"Claude", harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"))}};
        const QString outside = harness.home() + QStringLiteral("/Elsewhere/Outside.app");
        // The app lies outside the scanned folder, so the scan doesn't find it; it needs to exist
        // on disk for the inspection further down.
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/Contents")));
        pathOf.insert(QStringLiteral("Outside"), outside);
        QHash<QString, QString> nameOf;
        for (auto it = pathOf.cbegin(); it != pathOf.cend(); ++it)
            nameOf.insert(it.value(), it.key());

        AppModel &model = harness.startScanned();
        // Makes the outside app a candidate for matching; it is in neither the catalogue nor the
        // shelf.
        model.inspect(outside);
        // Splits "permission:App" at the colon, so "audioCapture:Notes" marks audioCapture for the
        // path of Notes.
        for (const QString &mark : marksBefore)
            model.markGranted(mark.section(':', 0, 0), {pathOf.value(mark.section(':', 1))});
        // Finishes pending work before the spy is created, so that the marks made as preparation
        // don't count as changes by the reading.
        harness.settle();
        harness.platform.workspace.setSystemSettingsRunning(true);
        harness.platform.accessibility.setSettingsWindows(QJsonArray{settingsWindowJson(title, lists)});
        QSignalSpy grantsChanged(&model, &AppModel::grantsChanged);

        model.pollSystemSettingsNow();
        harness.settle();

        // The snapshot keeps the title even for a pane that belongs to no permission.
        QCOMPARE(model.livePaneSnapshot()->windowTitle, title);
        QHash<QString, QSet<QString>> marks;
        // Copies each collection of paths into a set, the form pairs() takes, so marks and live
        // states are compared in the same way.
        for (auto it = model.grants().byPermission.cbegin(); it != model.grants().byPermission.cend(); ++it)
            marks.insert(it.key(), QSet<QString>(it.value().cbegin(), it.value().cend()));
        QCOMPARE(pairs(marks, nameOf), marksAfter);
        QCOMPARE(pairs(model.liveEnabledByPermission(), nameOf), enabled);
        QCOMPARE(pairs(model.liveDisabledByPermission(), nameOf), disabled);
        // However many marks one reading changes, the log is published and saved once.
        QCOMPARE(grantsChanged.count(), marksBefore == marksAfter ? 0 : 1);
        QCOMPARE(GrantLogStore(harness.grantsFile()).load(), model.grants());

        // The same reading again wakes nobody.
        QSignalSpy changed(&model, &AppModel::changed);
        // The window has not changed, so the result equals the present state and listeners need no
        // update.
        model.pollSystemSettingsNow();
        harness.settle();
        QCOMPARE(changed.count(), 0);
    }

    // Readings leave progress to be counted when asked for: after one change, and after more
    // changes than there are apps, the counts are those of the marks then.
    void readingsLeaveProgressCountedWhenAskedFor()
    {
        ModelHarness harness;
        const QString notesPath = harness.makeApp(QStringLiteral("Notes"));
        harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        AppModel &model = harness.startScanned();
        // Asks the model for its progress by app name. The result of the search is used unchecked,
        // so the name must be one of the scanned apps.
        const auto counted = [&](const QString &name) {
            const QList<InstalledApp> apps = model.apps();
            const auto app = std::find_if(apps.cbegin(), apps.cend(), [&](const InstalledApp &a) { return a.name == name; });
            return model.progressSummary(*app);
        };
        // What the steps and marks give, counted from scratch.
        const auto expected = [&](const QString &name) {
            const QList<InstalledApp> apps = model.apps();
            const InstalledApp app = *std::find_if(apps.cbegin(), apps.cend(), [&](const InstalledApp &a) { return a.name == name; });
            const QList<AppGuideStep> steps = model.buildSteps(app.url);
            // Counts from the steps and marks directly, without progressSummary(), so the two
            // results can disagree if a kept count goes stale.
            const int done = int(std::count_if(steps.cbegin(), steps.cend(), [&](const AppGuideStep &step) {
                return model.grants().isMarked(step.id(), app.url);
            }));
            return AppModel::ProgressSummary{done, int(steps.size())};
        };
        // Asks for a count before any mark exists; should that count be kept, the checks after the
        // reading would expose it.
        QCOMPARE(counted(QStringLiteral("Notes")).done, 0);

        harness.readSettingsWindow(QStringLiteral("Accessibility"), {"Notes:on", "Claude:off"});
        QVERIFY(model.grants().isMarked(QStringLiteral("accessibility"), notesPath));
        QCOMPARE(counted(QStringLiteral("Notes")), expected(QStringLiteral("Notes")));
        // The comparison above would also pass if both sides were 0, so the number itself is
        // checked: one of the steps is now marked.
        QCOMPARE(counted(QStringLiteral("Notes")).done, 1);
        QCOMPARE(counted(QStringLiteral("Claude")), expected(QStringLiteral("Claude")));

        // Two changes, then a third: more than the two apps counted, Claude's among the first.
        for (const QStringList &rows : {QStringList{"Notes:off", "Claude:on"}, QStringList{"Notes:on", "Claude:on"}})
            harness.readSettingsWindow(QStringLiteral("Accessibility"), rows);
        // Notes went on, off and on again, the agent off, then on and still on, so both must end
        // with one step done.
        for (const QString &name : {QStringLiteral("Notes"), QStringLiteral("Claude")}) {
            QCOMPARE(counted(name), expected(name));
            QCOMPARE(counted(name).done, 1);
        }
    }

    // The rows are matched beside the reading; an app that becomes a candidate while it runs (here
    // one inspected from outside the lists) is matched when the reading is applied.
    void aCandidateAddedDuringTheReadingIsMatched()
    {
        ModelHarness harness;
        const QString notes = harness.makeApp(QStringLiteral("Notes"));
        const QString outside = harness.home() + QStringLiteral("/Elsewhere/Outside.app");
        // The folder must be there already, since the inspection happens in the middle of the
        // reading.
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/Contents")));
        AppModel &model = harness.startScanned();
        harness.platform.workspace.setSystemSettingsRunning(true);
        harness.platform.accessibility.setSettingsWindows(
            QJsonArray{settingsWindowJson(QStringLiteral("Camera"), {{"Notes:on", "Outside:on"}})});

        // Only queues the reading. The following lines run its stages one at a time, to place the
        // inspection between matching and applying.
        model.pollSystemSettingsNow();
        harness.platform.executor.runBackgroundJobs();  // read and matched without Outside
        // At this point the rows are already matched and the result waits for the main thread,
        // where the new candidate has to be taken into account.
        model.inspect(outside);
        harness.settle();

        QVERIFY(model.grants().isMarked(QStringLiteral("camera"), notes));
        // Its row had no match when the window was read, so this mark can come only from the
        // matching done on applying.
        QVERIFY(model.grants().isMarked(QStringLiteral("camera"), outside));
        QCOMPARE(model.liveStatus(QStringLiteral("camera"), outside), LivePermissionStatus::enabled);
    }

    // A reading's marks are saved off the main thread: an older save never replaces a person's
    // later edit, and a failed one is shown once it has ended.
    void readingsAreSavedInTheBackgroundInOrder()
    {
        ModelHarness harness;
        const QString notes = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        harness.platform.workspace.setSystemSettingsRunning(true);
        harness.platform.accessibility.setSettingsWindows(
            QJsonArray{settingsWindowJson(QStringLiteral("Accessibility"), {{"Notes:on"}})});
        model.pollSystemSettingsNow();
        harness.platform.executor.runBackgroundJobs();   // the reading
        harness.platform.executor.runMainThreadWork();   // applied: its save is queued
        QVERIFY(model.grants().isMarked(QStringLiteral("accessibility"), notes));
        // The one job left is the save; the mark is already visible in memory before the file has
        // been written.
        QCOMPARE(harness.platform.executor.pendingBackgroundJobs(), 1);

        // Memory now holds accessibility and camera, and both go to the file at once. The queued
        // save knows only accessibility and would wipe out the camera mark if it still wrote.
        model.markGranted(QStringLiteral("camera"), {notes});  // saved at once
        harness.settle();                                      // the older save comes after it
        const GrantLogState saved = GrantLogStore(harness.grantsFile()).load();
        QVERIFY(saved.isMarked(QStringLiteral("camera"), notes));
        QVERIFY(saved.isMarked(QStringLiteral("accessibility"), notes));
        // An outdated save that is passed over is not a failure, so it must not raise a warning.
        QCOMPARE(model.configWarning(), std::nullopt);

        // A reading whose save fails: shown when the save has ended, the marks kept in memory.
        QVERIFY(QFile::remove(harness.grantsFile()));
        // Replaces the log's folder with a plain file of the same name. The folder can't be
        // created again while that file is there, so saving fails on any system.
        QVERIFY(QDir(QFileInfo(harness.grantsFile()).path()).removeRecursively());
        QFile blocker(QFileInfo(harness.grantsFile()).path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // The switch is now off, so the reading changes a mark; an unchanged reading would have
        // nothing to save.
        harness.platform.accessibility.setSettingsWindows(
            QJsonArray{settingsWindowJson(QStringLiteral("Accessibility"), {{"Notes:off"}})});
        model.pollSystemSettingsNow();
        harness.platform.executor.runBackgroundJobs();
        harness.platform.executor.runMainThreadWork();
        QVERIFY(!model.grants().isMarked(QStringLiteral("accessibility"), notes));
        // The reading has been applied but its save is still queued, so there is no failure to
        // report yet.
        QCOMPARE(model.configWarning(), std::nullopt);
        harness.settle();
        // After the save has ended, both the lasting warning and the banner name the log file that
        // could not be written.
        QVERIFY(model.configWarning() && model.configWarning()->contains(harness.grantsFile()));
        QVERIFY(model.statusBanner() && model.statusBanner()->contains(harness.grantsFile()));
    }

    void liveStateQueries()
    {
        ModelHarness harness;
        const QString notes = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        model.openAppGuide(notes);
        harness.settle();
        harness.platform.workspace.setSystemSettingsRunning(true);
        // The first table gives screen recording as on and the second audio capture as off, so one
        // window provides both live states for the same app.
        harness.platform.accessibility.setSettingsWindows(
            QJsonArray{settingsWindowJson(QStringLiteral("Screen Recording"), {{"Notes:on"}, {"Notes:off"}})});
        harness.advance(1.0);  // the tick reads on the guide

        // Leads up one folder and back down, so the folder of the apps must be called Applications
        // for this to name the same app. The queries have to resolve such paths as marking does.
        const QString spelledOtherwise = harness.appsRoot() + QStringLiteral("/../Applications/Notes.app");
        QCOMPARE(model.liveStatus(QStringLiteral("screenRecording"), spelledOtherwise), LivePermissionStatus::enabled);
        QCOMPARE(model.liveStatus(QStringLiteral("audioCapture"), spelledOtherwise), LivePermissionStatus::disabledInList);
        // This pane says nothing about camera, so the state is unknown, which is different from
        // being listed as off.
        QCOMPARE(model.liveStatus(QStringLiteral("camera"), notes), LivePermissionStatus::unknown);
        // A permission that is seen to be on needs no further drag, and the reason says so; with
        // an unknown state dragging stays free.
        QCOMPARE(model.dragProtection(QStringLiteral("screenRecording"), notes), DragProtectionReason::liveEnabled());
        QCOMPARE(model.dragProtection(QStringLiteral("camera"), notes), std::nullopt);
        // Being synced depends on what the pane covers and not on whether a switch is on: both
        // tables of this pane count, accessibility does not.
        QVERIFY(model.isLiveSynced(QStringLiteral("screenRecording")));
        QVERIFY(model.isLiveSynced(QStringLiteral("audioCapture")));
        QVERIFY(!model.isLiveSynced(QStringLiteral("accessibility")));

        // Settings closed on the guide: the next tick drops the reading.
        harness.platform.workspace.setSystemSettingsRunning(false);
        // The tick finds Settings closed while the guide is open, so the gate answers with
        // dropSnapshot.
        harness.advance(1.0);
        QCOMPARE(model.livePaneSnapshot(), std::nullopt);
        QVERIFY(!model.isLiveSynced(QStringLiteral("screenRecording")));
    }

    void homeKeepsTheLastReading()
    {
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        harness.platform.workspace.setSystemSettingsRunning(true);
        // A pane without any rows still gives a snapshot, which is enough for this test.
        harness.platform.accessibility.setSettingsWindows(QJsonArray{settingsWindowJson(QStringLiteral("Camera"), {})});
        model.pollSystemSettingsNow();
        harness.settle();
        QVERIFY(model.livePaneSnapshot());
        harness.platform.workspace.setSystemSettingsRunning(false);
        // The same closing and the same tick as on the guide, but on home the gate answers with
        // keepSnapshot and starts no reading.
        harness.advance(1.0);
        QVERIFY(model.livePaneSnapshot());
        QCOMPARE(pendingReadings(harness), 0);
    }

    void activePermissionAndShortTitles()
    {
        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        // Before any guide or stage is opened, accessibility is the active permission.
        QCOMPARE(model.activePermission()->id, QStringLiteral("accessibility"));
        model.openPermissionStage(QStringLiteral("noSuchPermission"));
        // An unknown id on the stage falls back to the first drag permission instead of leaving
        // nothing active.
        QCOMPARE(model.activePermission()->id, model.dragPermissions().first().id);
        model.openAppGuide(app);
        model.selectGuideStep(2, app, false);
        // On the guide the active permission follows the selected step: index 2 is full disk
        // access.
        QCOMPARE(model.activePermission()->id, QStringLiteral("fullDiskAccess"));

        // An unknown id is returned unchanged, so text built from it still names something.
        QCOMPARE(model.shortPaneTitle(QStringLiteral("noSuchPermission")), QStringLiteral("noSuchPermission"));
        QCOMPARE(model.shortPaneTitle(QStringLiteral("camera")), definition(model, QStringLiteral("camera")).localizedShortTitle());
    }
};

// Needs no display: Settings, accessibility and the clock are all replaced by the harness. The moc
// include below belongs to the Q_OBJECT class in this source file.
QTEST_GUILESS_MAIN(tst_AppModelSettings)
#include "tst_AppModelSettings.moc"
