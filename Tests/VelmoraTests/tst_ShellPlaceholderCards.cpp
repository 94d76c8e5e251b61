/*
 * Checks that the guide's drag card shows what the model knows about one application and one
 * permission. The first test brings a fresh model into a given state through marks, a simulated
 * settings window or an opened pane, then builds the card inputs from it and compares them field
 * by field. The second follows a live guide view while the selected step and the grants change,
 * and expects the same card object throughout. Both let the harness settle after changing the
 * model and before reading from it.
 */
#include "AppGuideView.h"
#include "HeroAppDragCard.h"
#include "ModelHarness.h"
#include "PlaceholderCardInputs.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;

namespace {

PermissionDefinition definition(const AppModel &model, const QString &id)
{
    // The lookup result is dereferenced without a check, so the id must name a permission that the
    // model's config contains.
    return *model.config()->permission(id);
}

// Reads one settings window, as the poll does once the pane is open.
void readSettingsWindow(ModelHarness &harness, const QString &title, const QStringList &rows)
{
    // The simulated process and its window have to be in place before the poll, which reads them;
    // settling afterwards lets the result reach the model.
    harness.platform.workspace.setSystemSettingsRunning(true);
    harness.platform.accessibility.setSettingsWindows(QJsonArray{settingsWindowJson(title, {rows})});
    harness.model().pollSystemSettingsNow();
    harness.settle();
}

} // namespace

class tst_ShellPlaceholderCards : public QObject {
    Q_OBJECT

private slots:
    // The guide's card reads grant, live reading, protection, covering title and the opened pane
    // from the model for the step's permission.
    void guideCard_data()
    {
        QTest::addColumn<QString>("permissionID");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("windowTitle");  // a settings window read before, when given
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("openPane");
        QTest::addColumn<bool>("isGranted");
        QTest::addColumn<LivePermissionStatus>("liveStatus");
        QTest::addColumn<int>("protection");  // a DragProtectionReason::Kind, or -1 for none
        QTest::addColumn<QString>("coveredByTitle");
        QTest::addColumn<bool>("settingsOpened");

        // Stands for "no protection" in an int column, next to the enum kinds cast to int.
        const int none = -1;
        QTest::newRow("nothing known") << "accessibility" << QStringList{} << "" << QStringList{} << false << false
                                       << LivePermissionStatus::unknown << none << "" << false;
        // A mark alone makes the permission granted, although the live status stays unknown
        // because no settings window was read.
        QTest::newRow("marked") << "accessibility" << QStringList{"accessibility"} << "" << QStringList{} << false
                                << true << LivePermissionStatus::unknown
                                << int(DragProtectionReason::Kind::markedGranted) << "" << false;
        // The reverse case: no mark, but the row read as on is enough for granted.
        QTest::newRow("switch read as on") << "accessibility" << QStringList{} << "Accessibility"
                                           << QStringList{"Claude:on"} << false << true << LivePermissionStatus::enabled
                                           << int(DragProtectionReason::Kind::liveEnabled) << "" << false;
        // A listed but switched-off app is not granted, yet the drag is still protected, with a
        // reason of its own.
        QTest::newRow("listed, switched off") << "accessibility" << QStringList{} << "Accessibility"
                                              << QStringList{"Claude:off"} << false << false
                                              << LivePermissionStatus::disabledInList
                                              << int(DragProtectionReason::Kind::disabledInList) << "" << false;
        // The mark is on another permission: audioCapture itself stays ungranted, and the card
        // gets the protection and the title of the one that covers it.
        QTest::newRow("covered by screen recording")
            << "audioCapture" << QStringList{"screenRecording"} << "" << QStringList{} << false << false
            << LivePermissionStatus::unknown << int(DragProtectionReason::Kind::coveredByPermission)
            << "Screen Recording" << false;
        QTest::newRow("pane opened") << "accessibility" << QStringList{} << "" << QStringList{} << true << false
                                     << LivePermissionStatus::unknown << none << "" << true;
        // The test body opens the accessibility pane whatever permission the row names, so a card
        // for screenRecording must not count it as its own.
        QTest::newRow("another pane opened") << "screenRecording" << QStringList{} << "" << QStringList{} << true
                                             << false << LivePermissionStatus::unknown << none << "" << false;
    }
    void guideCard()
    {
        QFETCH(QString, permissionID);
        QFETCH(QStringList, marks);
        QFETCH(QString, windowTitle);
        QFETCH(QStringList, rows);
        QFETCH(bool, openPane);
        QFETCH(bool, isGranted);
        QFETCH(LivePermissionStatus, liveStatus);
        QFETCH(int, protection);
        QFETCH(QString, coveredByTitle);
        QFETCH(bool, settingsOpened);

        ModelHarness harness;
        const QString claude = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        AppModel &model = harness.startScanned();
        for (const QString &mark : marks)
            model.markGranted(mark, {claude});
        // Rows without a window title skip the poll, which is what leaves their live status
        // unknown.
        if (!windowTitle.isEmpty())
            readSettingsWindow(harness, windowTitle, rows);
        if (openPane)
            model.openSettings(definition(model, QStringLiteral("accessibility")));
        harness.settle();

        const HeroAppDragCardInputs inputs =
            PlaceholderCardInputs::guideCard(model, claude, QStringLiteral("Claude"), definition(model, permissionID));
        QCOMPARE(inputs.appURL, claude);
        QCOMPARE(inputs.appName, QStringLiteral("Claude"));
        QCOMPARE(inputs.targetPermissionTitle, definition(model, permissionID).localizedShortTitle(model.language()));
        QCOMPARE(inputs.isGranted, isGranted);
        QCOMPARE(inputs.liveStatus, liveStatus);
        // Maps a missing protection to the -1 used in the table, so one int comparison covers both
        // cases.
        QCOMPARE(inputs.dragProtection ? int(inputs.dragProtection->kind()) : -1, protection);
        QCOMPARE(inputs.coveredByTitle.value_or(QString()), coveredByTitle);
        // value_or turns a missing title into an empty one, so the line above cannot tell them
        // apart; this one requires the optional to be really unset.
        QCOMPARE(inputs.coveredByTitle.has_value(), !coveredByTitle.isEmpty());
        QCOMPARE(inputs.settingsOpened, settingsOpened);
        QCOMPARE(inputs.isPinned, model.isPinned());
    }

    // The guide keeps one card across refills: shown on drag steps only, its inputs updated in place.
    void guideViewKeepsItsCard()
    {
        ModelHarness harness;
        const QString claude = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        AppModel &model = harness.startScanned();
        model.openAppGuide(claude);
        harness.settle();
        const QList<AppGuideStep> steps = model.buildSteps(claude);
        int dragStep = -1, otherStep = -1;
        for (int i = 0; i < steps.size(); ++i) {
            // The reference picks which index to fill, and the check below keeps the first hit.
            // With steps drag, drag, other the result is dragStep 0 and otherStep 2.
            int &slot = steps.at(i).definition.dragSupported ? dragStep : otherStep;
            if (slot < 0)
                slot = i;
        }
        // Both kinds must exist, or the at() calls below would be given -1.
        QVERIFY(dragStep >= 0 && otherStep >= 0);

        AppGuideView view(model, claude, claude);
        HeroAppDragCard *card = view.dragCard();
        model.selectGuideStep(dragStep, claude, false);
        // The view itself is not shown, so isVisible() would be false in any case; isHidden()
        // tells whether the card was hidden explicitly. The wait allows for the view's later
        // refill.
        QTRY_VERIFY(!card->isHidden());
        QCOMPARE(card->inputs().targetPermissionTitle,
                 steps.at(dragStep).definition.localizedShortTitle(model.language()));
        QVERIFY(!card->inputs().isGranted);

        model.markGranted(steps.at(dragStep).id(), {claude});
        QTRY_VERIFY(card->inputs().isGranted);
        // Same pointer as before the grant: the inputs changed without the card being rebuilt.
        QCOMPARE(view.dragCard(), card);

        model.selectGuideStep(otherStep, claude, false);
        QTRY_VERIFY(card->isHidden());
    }
};

QTEST_MAIN(tst_ShellPlaceholderCards)
#include "tst_ShellPlaceholderCards.moc"
