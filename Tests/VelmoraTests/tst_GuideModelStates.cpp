// The guide's state builders read from a real model on the fakes: the step stage (step-two
// status, the opened pane, the live part, the drag card's inputs), the one effective step when
// the model's position names none, the more menu's bundle identifier and the completion chips.

#include "ChecklistState.h"
#include "CompletionState.h"
#include "GuideFooterState.h"
#include "GuideMoreMenuState.h"
#include "GuideState.h"
#include "L10n.h"
#include "ModelHarness.h"
#include "StepStageState.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;

// Each test builds its own ModelHarness, puts apps, switch rows or marks in place, and starts a
// real AppModel from it. It then takes a plain state value from a derive function and compares its
// fields, so no widget is created. The larger cases chain the builders: GuideState comes from the
// model and then feeds the footer, checklist and completion states. Set-up order matters, because
// a settings window reading can itself set marks that later calls toggle. Expected titles are
// mostly compared as translation keys with arguments, not as finished sentences.
Q_DECLARE_METATYPE(LivePermissionStatus)

namespace {

// The id must name a permission in the loaded config, since the lookup's result is dereferenced
// without a check. The definition is returned by value, so callers hold their own copy.
PermissionDefinition definition(const AppModel &model, const QString &id)
{
    return *model.config()->permission(id);
}

// Prefers the step the model built, because only that one can carry what was found in the app's
// own bundle, such as a usage text.
AppGuideStep stepOf(const AppModel &model, const QString &appPath, const QString &id)
{
    for (const AppGuideStep &step : model.buildSteps(appPath)) {
        if (step.id() == id)
            return step;
    }
    return AppGuideStep{definition(model, id), false, std::nullopt};
}

} // namespace

// QtTest runs a slot ending in _data first and then calls the slot of the same name once per row.
// No harness is shared between rows or tests, so none depends on what another left behind.
class tst_GuideModelStates : public QObject {
    Q_OBJECT

private slots:
    // Step two and the card follow the live reading, the marks and the opened panes.
    void stepStage_data()
    {
        QTest::addColumn<QString>("permissionID");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("windowTitle");  // a settings window read first, when given
        QTest::addColumn<QStringList>("rows");
        // Marks and unmarks are separate columns because they go through different calls:
        // markGranted sets a mark, while toggleGrant flips whatever is there.
        QTest::addColumn<QStringList>("marksAfter");    // marked after the reading
        QTest::addColumn<QStringList>("unmarksAfter");  // unmarked after the reading
        QTest::addColumn<QString>("openPane");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<LivePermissionStatus>("live");
        // Written as key(arguments), so a title without arguments still ends in "()".
        QTest::addColumn<QString>("stepTwo");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("livePart");  // StepStageState::LivePart

        // The enum values are cast to int so that the column can be a plain int and the nested
        // enum needs no metatype declaration.
        const int none = int(StepStageState::LivePart::none);
        const int indicator = int(StepStageState::LivePart::indicator);
        const int button = int(StepStageState::LivePart::enableButton);
        const QStringList no;
        QTest::newRow("nothing known, live detection on") << "accessibility" << true << "" << no << no << no << ""
                                                          << false << LivePermissionStatus::unknown
                                                          << "guide.step2DragToSettings()" << false << none;
        // Differs from the row above only in trust: without access there can be no live reading,
        // so the stage offers the button to enable it.
        QTest::newRow("nothing known, no access: offer live detection")
            << "accessibility" << false << "" << no << no << no << "" << false << LivePermissionStatus::unknown
            << "guide.step2DragToSettings()" << false << button;
        // The mark already answers whether the step is granted, so the offer from the previous row
        // disappears even though access is still missing.
        QTest::newRow("marked, no access: no offer") << "accessibility" << false << "" << no << QStringList{"accessibility"}
                                                     << no << "" << true << LivePermissionStatus::unknown
                                                     << "guide.step2MarkedGranted()" << false << none;
        // Reading a switch that is on also marks the permission, so the unmark removes that mark
        // again. Granted then rests on the live status alone. The pane counts as opened because
        // its window was read, without any openSettings call.
        QTest::newRow("switch on without a mark")
            << "accessibility" << true << "Accessibility" << QStringList{"Claude:on"} << no << QStringList{"accessibility"}
            << "" << true << LivePermissionStatus::enabled << "guide.step2LiveEnabled()" << true << indicator;
        // Granted by the mark; the line still says what the settings window shows.
        QTest::newRow("marked while listed off")
            << "accessibility" << true << "Accessibility" << QStringList{"Claude:off"} << QStringList{"accessibility"} << no
            << "" << true << LivePermissionStatus::disabledInList << "guide.step2DisabledInList()" << true << indicator;
        // Same reading as the row above but without the mark: only granted changes, from true to
        // false.
        QTest::newRow("listed off") << "accessibility" << true << "Accessibility" << QStringList{"Claude:off"} << no << no
                                    << "" << false << LivePermissionStatus::disabledInList
                                    << "guide.step2DisabledInList()" << true << indicator;
        // The switch is on, but in the Full Disk Access pane, so it says nothing about
        // Accessibility: status stays unknown and the pane does not count as opened.
        QTest::newRow("another pane shown: no indicator")
            << "accessibility" << true << "Full Disk Access" << QStringList{"Claude:on"} << no << no << "" << false
            << LivePermissionStatus::unknown << "guide.step2DragToSettings()" << false << none;
        // A mark on screenRecording changes the audioCapture line to "covered by", yet
        // audioCapture itself stays not granted.
        QTest::newRow("covered by screen recording")
            << "audioCapture" << true << "" << no << QStringList{"screenRecording"} << no << "" << false
            << LivePermissionStatus::unknown << "guide.step2CoveredBy(Screen Recording)" << false << none;
        QTest::newRow("its pane opened") << "accessibility" << true << "" << no << no << no << "accessibility" << false
                                         << LivePermissionStatus::unknown << "guide.step2DragToSettings()" << true << none;
        // Opened is tracked per permission: opening the Screen Recording pane leaves the
        // Accessibility step's first part unopened.
        QTest::newRow("another pane opened") << "accessibility" << true << "" << no << no << no << "screenRecording"
                                             << false << LivePermissionStatus::unknown << "guide.step2DragToSettings()"
                                             << false << none;
    }
    void stepStage()
    {
        QFETCH(QString, permissionID);
        QFETCH(bool, trusted);
        QFETCH(QString, windowTitle);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, marksAfter);
        QFETCH(QStringList, unmarksAfter);
        QFETCH(QString, openPane);
        QFETCH(bool, granted);
        QFETCH(LivePermissionStatus, live);
        QFETCH(QString, stepTwo);
        QFETCH(bool, opened);
        QFETCH(int, livePart);

        ModelHarness harness;
        // Trust and the app bundle are set up before the model starts, so its first scan already
        // meets them.
        harness.platform.accessibility.setTrusted(trusted);
        const QString claude = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        AppModel &model = harness.startScanned();
        // The reading must come before the marks. In the "switch on without a mark" row, toggling
        // first would add a mark instead of removing the one the reading made.
        if (!windowTitle.isEmpty())
            harness.readSettingsWindow(windowTitle, rows);
        for (const QString &mark : marksAfter)
            model.markGranted(mark, {claude});
        // This removes a mark only if one is there; an id listed here that the reading has not
        // marked would end up marked.
        for (const QString &mark : unmarksAfter)
            model.toggleGrant(mark, claude);
        if (!openPane.isEmpty())
            model.openSettings(definition(model, openPane));
        harness.settle();

        const StepStageState state =
            StepStageState::derive(model, stepOf(model, claude, permissionID), claude, QStringLiteral("Claude"));
        QCOMPARE(state.status.isGranted(), granted);
        QCOMPARE(state.status.liveStatus, live);
        // Rebuilds the column's form: key "guide.step2CoveredBy" with the one argument "Screen
        // Recording" gives "guide.step2CoveredBy(Screen Recording)". Several arguments would be
        // joined by a comma and a space.
        QCOMPARE(state.stepTwo.title.key + u'(' + state.stepTwo.title.args.join(", ") + u')', stepTwo);
        QCOMPARE(state.opened, opened);
        QCOMPARE(state.stepOneTitle.key, opened ? QStringLiteral("guide.step1Opened") : QStringLiteral("guide.step1Open"));
        QCOMPARE(int(state.livePart), livePart);

        // The card gets the same facts.
        const QString shortTitle = definition(model, permissionID).localizedShortTitle(model.language());
        QCOMPARE(state.card.appURL, claude);
        QCOMPARE(state.card.appName, QStringLiteral("Claude"));
        QCOMPARE(state.card.targetPermissionTitle, shortTitle);
        QCOMPARE(state.card.isGranted, granted);
        QCOMPARE(state.card.liveStatus, live);
        // The expected value is asked from the model, so this checks that the card is handed the
        // model's answer for this app and permission, not which answer is right.
        QCOMPARE(state.card.dragProtection, model.dragProtection(permissionID, claude));
        QCOMPARE(state.card.settingsOpened, opened);
        // Checked in both directions: the card has a covering title exactly when step two says
        // "covered by", and none in the other rows.
        QCOMPARE(state.card.coveredByTitle.has_value(), stepTwo.startsWith(QLatin1String("guide.step2CoveredBy")));
        QCOMPARE(state.stepOneTitle.args, QStringList{shortTitle});
    }

    // The note under the step's title: the system-name note first, else the app's usage text.
    void conciseNote()
    {
        ModelHarness harness;
        // The screen recording text is there to compete with the system-name note; without it the
        // test could not show which of the two wins.
        const QString app = harness.makeApp(QStringLiteral("Recorder"), {},
                                            {{"NSScreenCaptureUsageDescription", "Records your screen."},
                                             {"NSCameraUsageDescription", "Films you."},
                                             {"NSMicrophoneUsageDescription", ""}});
        AppModel &model = harness.startScanned();
        const auto note = [&](const QString &id) { return StepStageState::conciseNote(stepOf(model, app, id), AppLanguage::en); };
        QCOMPARE(note("screenRecording")->text, L10n::tr("permission.screenRecording.systemNameShortNote", AppLanguage::en));
        QVERIFY(!note("screenRecording")->isDeclaration);
        // The true flag marks the text as the app's own declaration, unlike the system-name note
        // checked above.
        QCOMPARE(note("camera"), (StepStageState::Note{"Films you.", true}));
        QCOMPARE(note("microphone"), std::nullopt);  // an empty usage text is no note
        QCOMPARE(note("accessibility"), std::nullopt);
    }

    // A position left over from a longer list of steps shows the first step, and "last step",
    // Previous and the overview's current row all use that same step.
    void positionNamingNoStep()
    {
        ModelHarness harness;
        const QString claude = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        AppModel &model = harness.startScanned();
        model.openAppGuide(claude);
        const int count = int(model.buildSteps(claude).size());
        // At least three, so that two steps remain after one is removed. With a single step left,
        // the first would also be the last and the isLastStep check below would fail.
        QVERIFY(count >= 3);
        model.selectGuideStep(count - 1, claude, false);
        // The known-app hint loses its extra permission: one step fewer.
        ModelHarness::writeUserConfig([](QJsonObject &root) {
            // Qt's JSON arrays and objects are copied out by value, so each changed app has to be
            // put back into the array and the array back into the root.
            QJsonArray apps = root.value("knownApps").toArray();
            for (qsizetype i = 0; i < apps.size(); ++i) {
                QJsonObject app = apps.at(i).toObject();
                if (app.value("name") == QLatin1String("Claude"))
                    app.insert("extraPermissionIDs", QJsonArray());
                apps.replace(i, app);
            }
            root.insert("knownApps", apps);
        });
        model.reloadConfig();
        QCOMPARE(model.buildSteps(claude).size(), count - 1);
        // The model keeps its old position, now one past the end: with five steps at first, index
        // 4 is left while only 0 to 3 exist. The correction is made in GuideState, so the states
        // below take their index from there and not from the model.
        QCOMPARE(model.currentStepIndex(), count - 1);

        const GuideState guide = GuideState::derive(model, claude, claude, false);
        QCOMPARE(guide.currentIndex, 0);
        QCOMPARE(guide.currentStep().id(), model.buildSteps(claude).first().id());
        QVERIFY(!guide.isLastStep());
        // The footer gets its position and last-step flag from the derived guide. Index 0 leaves
        // out Previous, and not being last gives "mark and next" instead of "mark and finish".
        const GuideFooterState footer = GuideFooterState::derive(
            {false, false, true, guide.currentStatus().isGranted(), guide.isLastStep(), guide.currentIndex});
        QVERIFY(!footer.previous);
        QCOMPARE(footer.trailing->title.key, QStringLiteral("guide.markAndNext"));
        const ChecklistState checklist = ChecklistState::derive(guide, {}, model.language());
        // Collects current rows over all sections, so the comparison also fails if two rows, or
        // none, are highlighted.
        QStringList current;
        for (const ChecklistSectionState &section : checklist.sections)
            for (const ChecklistRowState &row : section.rows)
                if (row.isCurrent)
                    current.append(row.id);
        QCOMPARE(current, QStringList{guide.currentStep().id()});
    }

    // The guide's name for the app, and the more menu's bundle identifier, come from the model's
    // inspection only when it is of this app.
    void inspectionOfThisAppOnly_data()
    {
        QTest::addColumn<QString>("inspected");  // "self", "other" or "none"
        QTest::addColumn<bool>("hasBundleID");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bundleIdentifier");
        QTest::newRow("this app") << "self" << true << "Agent Pro" << "com.example.agent";
        // Name and identifier are independent: a missing bundle id does not stop the display name
        // from being used.
        QTest::newRow("this app, without a bundle id") << "self" << false << "Agent Pro" << "";
        QTest::newRow("another app's inspection") << "other" << true << "Agent" << "";
        QTest::newRow("no inspection") << "none" << true << "Agent" << "";
    }
    void inspectionOfThisAppOnly()
    {
        QFETCH(QString, inspected);
        QFETCH(bool, hasBundleID);
        QFETCH(QString, name);
        QFETCH(QString, bundleIdentifier);
        ModelHarness harness;
        // The bundle is called "Agent" but declares "Agent Pro", so the resulting name tells
        // whether the inspection was used.
        const QString app = harness.makeApp(QStringLiteral("Agent"), hasBundleID ? QStringLiteral("com.example.agent") : QString(),
                                            {{"CFBundleDisplayName", "Agent Pro"}});
        const QString other = harness.makeApp(QStringLiteral("Other"), QStringLiteral("com.example.other"));
        AppModel &model = harness.startScanned();
        if (inspected == QLatin1String("self"))
            model.inspect(app);
        else if (inspected == QLatin1String("other"))
            model.inspect(other);
        harness.settle();

        QCOMPARE(GuideState::appNameOf(model, app, app), name);
        const GuideMoreMenuState menu = GuideMoreMenuState::derive(model, app, name, 0);
        // An absent identifier is turned into an empty string here, which is how the table writes
        // "none".
        QCOMPARE(menu.bundleIdentifier.value_or(QString()), bundleIdentifier);
        QCOMPARE(menu.openApp, (CardText{"common.openAppNamed", {name}}));
        QVERIFY(!menu.showsReset);
        // The last argument is the number of granted steps: reset is hidden at 0 and appears from
        // 1.
        QVERIFY(GuideMoreMenuState::derive(model, app, name, 1).showsReset);
    }

    // An app the catalogue does not know is named after its bundle.
    void nameOfAnUnknownApp()
    {
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        // No such bundle was made, so the name can come only from the path: its last part without
        // ".app".
        QCOMPARE(GuideState::appNameOf(model, "/nowhere/Gone Agent.app", "/nowhere/Gone Agent.app"), QStringLiteral("Gone Agent"));
    }

    // The completion chips show the marks alone; the summary counts every granted step.
    void completionChips()
    {
        ModelHarness harness;
        const QString claude = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        AppModel &model = harness.startScanned();
        harness.readSettingsWindow(QStringLiteral("Accessibility"), {"Claude:on"});
        // The reading has marked accessibility, so this toggle takes the mark away while the live
        // status still grants the step.
        model.toggleGrant(QStringLiteral("accessibility"), claude);  // switch on, mark gone
        model.markGranted(QStringLiteral("screenRecording"), {claude});

        const GuideState guide = GuideState::derive(model, claude, claude, false);
        const CompletionState completion = CompletionState::derive(model, guide, claude);
        QCOMPARE(completion.title, (CardText{"guide.completionTitle", {"Claude"}}));
        // Two are granted: accessibility by its live switch and screenRecording by its mark. The
        // total is the guide's full step count.
        QCOMPARE(completion.summary,
                 (CardText{"guide.completionSummary", {"2", QString::number(guide.steps.size())}}));
        QCOMPARE(completion.chips.size(), guide.steps.size());
        // The accessibility chip must stay unmarked although the summary counts that step, so the
        // two figures can rightly differ.
        for (const CompletionState::Chip &chip : completion.chips)
            QCOMPARE(chip.isMarked, chip.id == QLatin1String("screenRecording"));
    }
};

// Runs with a QCoreApplication only. A test added here that creates a widget would need QTEST_MAIN
// instead, as the two widget tests use.
QTEST_GUILESS_MAIN(tst_GuideModelStates)
#include "tst_GuideModelStates.moc"
