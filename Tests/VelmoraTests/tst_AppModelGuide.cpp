// The per-application guide: its steps, moving between them, grant marks and progress counts.

#include "GrantLogStore.h"
#include "ModelHarness.h"

#include <QFile>
#include <QJsonArray>
#include <QtTest>

using namespace velmora;

namespace {

// With the built-in configuration an app without declarations gets these four steps.
const QStringList defaultSteps = {"accessibility", "screenRecording", "fullDiskAccess", "automation"};

// Reduces the steps to their ids in guide order, so a comparison checks which steps there are and
// where, but not their declaration texts.
QStringList stepIDs(const QList<AppGuideStep> &steps)
{
    QStringList ids;
    for (const AppGuideStep &step : steps)
        ids.append(step.id());
    return ids;
}

} // namespace

// Each test function, and each table row, builds its own ModelHarness, so no marks, shelf entries
// or guide position pass from one case to the next.
class tst_AppModelGuide : public QObject {
    Q_OBJECT

private slots:
    // The guide starts at `start` (4 stands for a position left over from a five-step guide of
    // another app, "done" for the completion screen after the last step). `forward` is 1 or 0, or
    // -1 when the direction must stay as it was; `marked` names the permission marked, if any.
    void stepMoves_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("completion");
        QTest::addColumn<int>("forward");
        QTest::addColumn<QString>("marked");

        // The number after the colon is cut out with section(':', 1): "select:2" gives step 2.
        QTest::newRow("select ahead") << "0" << "select:2" << 2 << false << 1 << "";
        QTest::newRow("select back") << "2" << "select:0" << 0 << false << 0 << "";
        // An ignored selection must leave the direction alone too, hence -1 rather than 0 or 1.
        QTest::newRow("select -1 is ignored") << "1" << "select:-1" << 1 << false << -1 << "";
        // With four steps the valid positions are 0 to 3, so 4 is the first one past the end.
        QTest::newRow("select the step count is ignored") << "1" << "select:4" << 1 << false << -1 << "";
        QTest::newRow("select the current step") << "1" << "select:1" << 1 << false << -1 << "";
        // The completion screen keeps index 3, so the index alone doesn't change here. Selecting
        // step 3 still counts as a move, because it leaves the completion screen.
        QTest::newRow("select from the completion screen is backwards") << "done" << "select:3" << 3 << false << 0 << "";
        QTest::newRow("previous") << "2" << "previous" << 1 << false << 0 << "";
        // The position can't go below 0, yet the direction still turns backwards, unlike with an
        // ignored selection.
        QTest::newRow("previous on the first step") << "0" << "previous" << 0 << false << 0 << "";
        // The completion screen counts as a position after step 3, so going back shows step 3 and
        // not step 2.
        QTest::newRow("previous from the completion screen") << "done" << "previous" << 3 << false << 0 << "";
        // Position 4 is outside this app's four steps. Going back neither steps down to 3 nor
        // clamps the index; only the direction changes.
        QTest::newRow("previous from a stale position") << "4" << "previous" << 4 << false << 0 << "";
        QTest::newRow("advance") << "1" << "advance" << 2 << false << 1 << "";
        QTest::newRow("advance and mark") << "1" << "advanceMark" << 2 << false << 1 << "screenRecording";
        // No fifth step follows, so the index stays at 3 and the completion flag is raised
        // instead.
        QTest::newRow("advance and mark the last step") << "3" << "advanceMark" << 3 << true << 1 << "automation";
        QTest::newRow("advance on the completion screen") << "done" << "advance" << 3 << true << 1 << "";
        // There is no step at position 4, so there is nothing to mark and the completion screen
        // must not appear.
        QTest::newRow("advance and mark from a stale position") << "4" << "advanceMark" << 4 << false << 1 << "";
    }

    void stepMoves()
    {
        QFETCH(QString, start);
        QFETCH(QString, operation);
        QFETCH(int, index);
        QFETCH(bool, completion);
        QFETCH(int, forward);
        QFETCH(QString, marked);

        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        const QString other = harness.makeApp(QStringLiteral("Other"));
        AppModel &model = harness.startScanned();
        // The indices in the table assume exactly these four steps; this check fails first if the
        // configuration changes.
        QCOMPARE(stepIDs(model.buildSteps(app)), defaultSteps);

        // The position belongs to the model and not to one app. Camera becomes step 4 of the other
        // app, and the operation below then names `app`, which has only steps 0 to 3.
        if (start == QLatin1String("4")) {
            model.addExtraPermission(QStringLiteral("camera"), other);  // selects its fifth step
            QCOMPARE(model.currentStepIndex(), 4);
        } else {
            model.openAppGuide(app);
            // "done" is reached by standing on the last step, 3, and advancing once without
            // marking it, so the log stays free of marks for this app.
            model.selectGuideStep(start == QLatin1String("done") ? 3 : start.toInt(), app, false);
            if (start == QLatin1String("done"))
                model.advanceGuideStep(app, false, false);
        }
        // With the file gone, its existence at the end tells whether the tested move itself saved.
        // The result is not checked, as there may be no file yet.
        QFile::remove(harness.grantsFile());
        // Read only now, because the moves that set up the start position can change the direction
        // as well.
        const bool forwardBefore = model.stepTransitionDirection().isForward;

        if (operation.startsWith(QLatin1String("select:")))
            model.selectGuideStep(operation.section(':', 1).toInt(), app, false);
        else if (operation == QLatin1String("previous"))
            model.previousGuideStep(app, false);
        else
            model.advanceGuideStep(app, operation == QLatin1String("advanceMark"), false);

        QCOMPARE(model.currentStepIndex(), index);
        QCOMPARE(model.showingAppCompletion(), completion);
        // For -1 the expected value is the direction from before the move; otherwise 1 means
        // forward and 0 means backwards.
        QCOMPARE(model.stepTransitionDirection().isForward, forward < 0 ? forwardBefore : forward == 1);
        // Stale rows are left out: index 4 would read past the four default steps, and the
        // selection there comes from the other app.
        if (index < defaultSteps.size() && start != QLatin1String("4"))
            QCOMPARE(model.selectedPermissionID(), defaultSteps.at(index));
        QCOMPARE(model.grants().markedPermissions(app), marked.isEmpty() ? QSet<QString>() : QSet<QString>{marked});
        // A move that marks nothing must not write the log, so the file may exist only in rows
        // with a mark.
        QCOMPARE(QFile::exists(harness.grantsFile()), !marked.isEmpty());
    }

    // The expected index is the first unmarked step, which is not the same as the number of marks.
    void openingPlacesTheGuideOnTheFirstOpenStep_data()
    {
        QTest::addColumn<QStringList>("markedBefore");
        QTest::addColumn<int>("index");

        QTest::newRow("nothing marked") << QStringList{} << 0;
        QTest::newRow("first two marked") << QStringList{"accessibility", "screenRecording"} << 2;
        // Steps 0 and 2 are marked, so the guide opens on step 1, although two marks exist.
        QTest::newRow("a gap") << QStringList{"accessibility", "fullDiskAccess"} << 1;
        // With no open step left the guide starts over at 0 and does not jump to the completion
        // screen.
        QTest::newRow("all marked") << defaultSteps << 0;
    }

    void openingPlacesTheGuideOnTheFirstOpenStep()
    {
        QFETCH(QStringList, markedBefore);
        QFETCH(int, index);

        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        for (const QString &id : markedBefore)
            model.markGranted(id, {app});
        // Leaves index 3 behind, which no row expects, so an opening that kept the old position
        // would fail in each of them.
        model.selectGuideStep(3, app, false);
        model.advanceGuideStep(app, false, false);  // completion screen of an earlier visit

        // The path is spelled with an extra "/./". The route below must hold the plain path, or
        // marks and shelf entries would be looked up under another key.
        model.openAppGuide(harness.appsRoot() + QStringLiteral("/./Notes.app"));
        QCOMPARE(model.route(), AppRoute::appGuide(app));
        QCOMPARE(model.routeAnimation(), AnimationHint::easeOut(0.16));
        QCOMPARE(model.currentStepIndex(), index);
        QVERIFY(!model.showingAppCompletion());
        QCOMPARE(model.selectedPermissionID(), defaultSteps.at(index));
        // Opening the guide also puts the app on the shelf; nothing else in this test does so
        // explicitly.
        QVERIFY(model.isOnShelf(app));
    }

    void anAppWithoutExpectedPermissionsStillOpens()
    {
        ModelHarness harness;
        // The configuration is written before startScanned(), so that the model finds it when it
        // loads. Both the common ids and the ids of each preset are emptied, as either could
        // supply steps.
        ModelHarness::writeUserConfig([](QJsonObject &root) {
            root.insert(QStringLiteral("aiCommonPermissionIDs"), QJsonArray());
            QJsonArray presets = root.value(QStringLiteral("presets")).toArray();
            // Iterating a non-const QJsonArray yields a reference proxy, so assigning to `preset`
            // writes into the array although it is declared with plain auto.
            for (auto preset : presets) {
                QJsonObject object = preset.toObject();
                object.insert(QStringLiteral("permissionIDs"), QJsonArray());
                preset = object;
            }
            // `presets` is a copy of the array in the root object; without this insert the edits
            // would be lost.
            root.insert(QStringLiteral("presets"), presets);
        });
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        // Shows that the written configuration was accepted; a fallback to the built-in one would
        // bring the four default steps back.
        QVERIFY(model.usingUserConfigOverride());
        QVERIFY(model.buildSteps(app).isEmpty());
        model.openAppGuide(app);
        QCOMPARE(model.route(), AppRoute::appGuide(app));
        QCOMPARE(model.currentStepIndex(), 0);
        // With zero steps, advancing with a mark has nothing to mark, and must not take "past the
        // last step" to mean completion.
        model.advanceGuideStep(app, true, false);
        model.previousGuideStep(app, false);
        QVERIFY(!model.showingAppCompletion());
        QCOMPARE(model.progressSummary(model.apps().first()), (AppModel::ProgressSummary{0, 0}));
    }

    void declaredPermissionsBecomeStepsWithTheirTexts()
    {
        ModelHarness harness;
        // The three usage descriptions cover a text for a default step, a blank text and a text
        // for a step that is not among the defaults.
        const QString app = harness.makeApp(
            QStringLiteral("Scripter"), {},
            {{"NSAppleEventsUsageDescription", "Scripts the Finder."},
             {"NSCameraUsageDescription", "  "},
             {"NSMicrophoneUsageDescription", "Listens for commands."}});
        AppModel &model = harness.startScanned();
        const QList<AppGuideStep> steps = model.buildSteps(app);
        // The Apple Events text attaches to the existing automation step instead of adding another
        // one. Camera and microphone are not defaults, so they follow at the end.
        QCOMPARE(stepIDs(steps), (QStringList{"accessibility", "screenRecording", "fullDiskAccess", "automation",
                                              "camera", "microphone"}));
        QVERIFY(steps.at(3).isDeclared);
        QCOMPARE(steps.at(3).declarationText, std::optional<QString>(QStringLiteral("Scripts the Finder.")));
        QVERIFY(steps.at(4).isDeclared);
        QCOMPARE(steps.at(4).declarationText, std::nullopt);  // a blank text gives none
        QVERIFY(!steps.at(0).isDeclared);

        // Steps are told apart by all three fields, also in hashed sets.
        const QSet<AppGuideStep> set(steps.cbegin(), steps.cend());
        // Equal sizes mean that no two of the six steps were taken for the same one.
        QCOMPARE(set.size(), steps.size());
        // A copy with the same permission but another text. The set must not find it, so equality
        // has to look beyond the id.
        AppGuideStep reworded = steps.at(3);
        reworded.declarationText = QStringLiteral("Scripts the Dock.");
        QVERIFY(set.contains(steps.at(3)));
        QVERIFY(!set.contains(reworded));
    }

    void extraPermissions()
    {
        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        model.openAppGuide(app);
        // What is offered must leave out the four steps the app already has, and also
        // "appleEvents".
        const QList<PermissionDefinition> available = model.availableExtraPermissions(app);
        QVERIFY(std::none_of(available.cbegin(), available.cend(), [](const PermissionDefinition &definition) {
            return definition.id == QLatin1String("appleEvents") || defaultSteps.contains(definition.id);
        }));

        // The second call is a duplicate and the third names an unknown permission. Neither may
        // add a step or move the guide away from camera at index 4.
        model.addExtraPermission(QStringLiteral("camera"), app);
        model.addExtraPermission(QStringLiteral("camera"), app);
        model.addExtraPermission(QStringLiteral("noSuchPermission"), app);
        QCOMPARE(stepIDs(model.buildSteps(app)), defaultSteps + QStringList{"camera"});
        QCOMPARE(model.currentStepIndex(), 4);
        QCOMPARE(model.selectedPermissionID(), QStringLiteral("camera"));

        // The extra step counts towards the total, and as done only once it is marked.
        const InstalledApp notes = model.apps().first();
        QCOMPARE(model.progressSummary(notes), (AppModel::ProgressSummary{0, 5}));
        model.markGranted(QStringLiteral("camera"), {app});
        // The same `notes` copy gives a new count, so progress follows the model's marks and not
        // anything stored in the InstalledApp.
        QCOMPARE(model.progressSummary(notes), (AppModel::ProgressSummary{1, 5}));
    }

    void grantMarks()
    {
        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        // This bundle id makes the app an agent, which places it on the shelf without being
        // opened; Notes stays off the shelf.
        const QString agent = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        AppModel &model = harness.startScanned();
        QSignalSpy grantsChanged(&model, &AppModel::grantsChanged);

        model.markGranted(QStringLiteral("accessibility"), {});
        QCOMPARE(grantsChanged.count(), 0);
        QVERIFY(!QFile::exists(harness.grantsFile()));  // an empty list writes nothing

        // The detour through "/x/.." must be resolved before the mark is stored, so that it is
        // found under the plain path.
        model.markGranted(QStringLiteral("accessibility"), {harness.appsRoot() + QStringLiteral("/x/../Notes.app"), agent});
        QVERIFY(model.grants().isMarked(QStringLiteral("accessibility"), app));
        // A second store reads the file afresh, which shows that the saved log equals the one in
        // memory.
        QCOMPARE(GrantLogStore(harness.grantsFile()).load(), model.grants());
        QCOMPARE(model.grantedCount(QStringLiteral("accessibility")), 1);  // the shelf holds only the agent
        // Given an explicit list, the count covers both marked apps instead of the shelf alone.
        QCOMPARE(model.grantedCount(QStringLiteral("accessibility"), model.apps()), 2);

        // The agent was marked above, so toggling removes its mark; Notes keeps its own, which the
        // guide position below depends on.
        model.toggleGrant(QStringLiteral("accessibility"), agent);
        QVERIFY(!model.grants().isMarked(QStringLiteral("accessibility"), agent));
        model.markGranted(QStringLiteral("camera"), {app});
        model.clearGrantsForPermission(QStringLiteral("camera"));
        QVERIFY(model.grants().markedPaths(QStringLiteral("camera")).isEmpty());
        QCOMPARE(model.statusBanner(), std::optional<QString>(model.t(QStringLiteral("status.clearedMarks"), {model.shortPaneTitle(QStringLiteral("camera"))})));

        model.openAppGuide(app);
        // Accessibility is still marked for Notes, so the guide opens on step 1. Clearing the
        // app's marks must then bring it back to step 0.
        QCOMPARE(model.currentStepIndex(), 1);
        model.clearGrantsForApp(app);
        QVERIFY(model.grants().markedPermissions(app).isEmpty());
        QCOMPARE(model.currentStepIndex(), 0);
        QCOMPARE(model.stepAnimation(), AnimationHint::spring(0.3, 0.86));
        QCOMPARE(model.statusBanner(), std::optional<QString>(model.t(QStringLiteral("status.resetAppProgress"))));
        QCOMPARE(GrantLogStore(harness.grantsFile()).load(), model.grants());
    }
};

// Runs on a QCoreApplication, as no window is needed. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_AppModelGuide)
#include "tst_AppModelGuide.moc"
