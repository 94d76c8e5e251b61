// What a screen reader finds on the by-permission screens: every control named, each tile read
// as its app (or permission) with its state, and the texts the cards paint themselves.

#include "AllGrantedSafeCard.h"
#include "BatchHeroDragCard.h"
#include "DarkAppTile.h"
#include "DarkManageRosterPopover.h"
#include "L10n.h"
#include "ManageRosterRow.h"
#include "PermFlowFixture.h"
#include "PermissionMatrixTile.h"
#include "PermissionPickerView.h"
#include "PermissionStageView.h"
#include "PickerSectionHeader.h"
#include "RosterControlBar.h"
#include "StageAppGrid.h"
#include "StageEmptyState.h"
#include "TopChromeCapsuleButton.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

using namespace velmora;

namespace {

// Qt keeps the interface in its own cache and owns it, so callers must not delete it. It can be
// null, which the two readers below turn into an empty string.
QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString nameOf(QWidget *widget)
{
    QAccessibleInterface *face = accessible(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QString descriptionOf(QWidget *widget)
{
    QAccessibleInterface *face = accessible(widget);
    return face ? face->text(QAccessible::Description) : QString();
}

// Every control a Tab can reach under `root` carries a name.
QStringList unnamedControls(QWidget *root)
{
    // Collects the offenders instead of returning a bool: the tests join the list and compare it
    // with an empty string, so a failure prints class and object name of each unnamed control.
    QStringList unnamed;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // StrongFocus and WheelFocus contain the TabFocus bit, so they pass this filter too, while
        // ClickFocus and NoFocus do not. isVisibleTo leaves out widgets hidden within `root`, such
        // as cards that are not the current one.
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(root))
            continue;
        // A name made of blanks counts as missing, since a reader would have nothing to say.
        if (nameOf(widget).trimmed().isEmpty())
            unnamed.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                           + widget->objectName());
    }
    return unnamed;
}

// The widget tree under `root` holds a widget with this accessible name.
bool treeHasName(QWidget *root, const QString &name)
{
    // findChildren does not include `root` itself, so a match has to come from a widget below it.
    // The name must be equal as a whole, not just contain the text.
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(root) && nameOf(widget) == name)
            return true;
    }
    return false;
}

} // namespace

// Each test builds its own fixture and model, so grants marked in one do not reach the next.
class tst_PermFlowAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Each tile reads as its app's name, checked while selected, its state as description.
    void stageTiles()
    {
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        // Must come before the checks on the tiles: it supplies one app that is switched on, one
        // that is listed but off, and leaves ChatGPT out. That gives the three tiles three
        // different states.
        fixture.readSettingsWindow(QStringLiteral("Screen & System Audio Recording"),
                                   {QStringLiteral("Claude:on"), QStringLiteral("Codex:off")});
        model.openPermissionStage(QStringLiteral("audioCapture"));
        PermissionStageView stage(model, QStringLiteral("audioCapture"));
        stage.resize(820, 560);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        stage.grid()->tile(fixture.pathOf.value("ChatGPT"))->click();
        // Lets pending updates run before the tiles are read. The same call follows the other
        // changes in this test for the same reason.
        QCoreApplication::processEvents();

        // Looks the tile up on every call, so no pointer is held across the refreshes between the
        // checks.
        const auto tile = [&](const QString &name) { return stage.grid()->tile(fixture.pathOf.value(name)); };
        QCOMPARE(nameOf(tile("ChatGPT")), QStringLiteral("ChatGPT"));
        QVERIFY(accessible(tile("ChatGPT"))->state().checked);
        QVERIFY(!accessible(tile("Codex"))->state().checked);
        // ChatGPT is neither in the list that was read nor marked as granted, so its tile still
        // asks to be dragged.
        QCOMPARE(descriptionOf(tile("ChatGPT")), L10n::tr(QStringLiteral("permFlow.tileHelpDrag")));
        // Screen Recording switched on covers its audio part; listed and off is said as such.
        const QString screenRecording = model.config()->permission(QStringLiteral("screenRecording"))->localizedTitle();
        QCOMPARE(descriptionOf(tile("Claude")), model.t(QStringLiteral("permFlow.tileHelpCoveredBy"), {screenRecording}));

        // The same readings, now seen from the permission they belong to: Claude changes from
        // covered to switched on, and Codex is reported as listed but off.
        stage.setPermissionID(QStringLiteral("screenRecording"));
        QCoreApplication::processEvents();
        QCOMPARE(descriptionOf(tile("Claude")), L10n::tr(QStringLiteral("permFlow.tileHelpLiveEnabled")));
        QCOMPARE(descriptionOf(tile("Codex")), L10n::tr(QStringLiteral("permFlow.tileHelpDisabledInList")));
        // ChatGPT has no entry in the list, so the mark alone decides what its tile says.
        model.markGranted(QStringLiteral("screenRecording"), {fixture.pathOf.value("ChatGPT")});
        QCoreApplication::processEvents();
        QCOMPARE(descriptionOf(tile("ChatGPT")), L10n::tr(QStringLiteral("permFlow.tileHelpMarkedGranted")));

        QCOMPARE(unnamedControls(&stage).join(", "), QString());
    }

    // The painted texts of the stage's cards and bars are in the tree.
    void stagePaintedTexts()
    {
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        model.openPermissionStage(QStringLiteral("accessibility"));
        PermissionStageView stage(model, QStringLiteral("accessibility"));
        stage.resize(820, 560);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        // The apps are ChatGPT, Claude and Codex, hence 3. Just the beginning is compared, so the
        // description may go on after the headline.
        QVERIFY(descriptionOf(stage.dragCard()).startsWith(model.t(QStringLiteral("permFlow.batchAll"), {3})));
        // The name is the list of apps joined the English way: "ChatGPT, Claude, and Codex".
        QCOMPARE(nameOf(stage.dragCard()), QLocale(QLocale::English).createSeparatedList({"ChatGPT", "Claude", "Codex"}));
        QVERIFY(treeHasName(&stage, model.t(QStringLiteral("permFlow.footerEnabled"), {0, 3})));

        // Takes the count from 0 of 3 to 3 of 3, which brings up the card for a finished
        // permission.
        model.markGranted(QStringLiteral("accessibility"), fixture.paths({"ChatGPT", "Claude", "Codex"}));
        QCoreApplication::processEvents();
        QVERIFY(stage.safeCard()->isVisible());
        QCOMPARE(nameOf(stage.safeCard()), model.t(QStringLiteral("permFlow.allGrantedTitle"), {3}));
        QCOMPARE(descriptionOf(stage.safeCard()), L10n::tr(QStringLiteral("permFlow.allProtectedSubtitle")));

        // No app name contains "zzz", so the search leaves no tile and the empty state has to
        // speak for the grid.
        QTest::keyClicks(stage.controlBar()->findChild<QLineEdit *>(), QStringLiteral("zzz"));
        QCoreApplication::processEvents();
        QCOMPARE(nameOf(stage.emptyState()), L10n::tr(QStringLiteral("permFlow.noMatch")));
        // The field holds "zzz" by now. Its name must still be the search label and not the typed
        // text.
        QCOMPARE(nameOf(stage.controlBar()->findChild<QLineEdit *>()), L10n::tr(QStringLiteral("permFlow.searchShort")));
        QCOMPARE(unnamedControls(&stage).join(", "), QString());

        // Reuses the same stage for a permission that is not granted by dragging, where a prompt
        // takes the place of the drag card. The controls are checked again because this layout has
        // others.
        stage.setPermissionID(QStringLiteral("camera"));
        QCoreApplication::processEvents();
        QVERIFY(treeHasName(&stage, L10n::tr(QStringLiteral("permFlow.nonDragHeaderPrompt"))));
        QVERIFY(treeHasName(&stage, L10n::tr(QStringLiteral("permFlow.triggerPromptLabel"))));
        QCOMPARE(unnamedControls(&stage).join(", "), QString());
    }

    // The picker's tiles read as their permission, with the subtitle and the agents marked.
    void picker()
    {
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        // Marked before the picker is built, so its first state must already show it. This one
        // grant is behind both the "1/3" on the tile and the 1 in the footer.
        model.markGranted(QStringLiteral("accessibility"), fixture.paths({"Claude"}));
        PermissionPickerView picker(model);
        picker.resize(820, 560);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const PermissionDefinition accessibility = *model.config()->permission(QStringLiteral("accessibility"));
        PermissionMatrixTile *tile = picker.tile(QStringLiteral("accessibility"));
        QCOMPARE(nameOf(tile), accessibility.localizedShortTitle());
        // The description combines several parts, so each is looked for on its own and their order
        // and separators stay free.
        QVERIFY(descriptionOf(tile).contains(accessibility.localizedMatrixSubtitle()));
        QVERIFY(descriptionOf(tile).contains(QStringLiteral("1/3")));
        QCOMPARE(nameOf(picker.dragHeader()), L10n::tr(QStringLiteral("guide.sectionDrag")));
        QVERIFY(descriptionOf(picker.dragHeader()).contains(L10n::tr(QStringLiteral("permFlow.sectionDragSubtitle"))));
        QVERIFY(treeHasName(&picker, model.t(QStringLiteral("permFlow.footerCovered"), {1})));
        QCOMPARE(unnamedControls(&picker).join(", "), QString());
    }

    // The popover's rows read as their app, checked while on the shelf.
    void popoverRows()
    {
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        DarkManageRosterPopover popover(model);
        popover.show();
        QCOMPARE(nameOf(popover.row(fixture.pathOf.value("Claude"))), QStringLiteral("Claude"));
        QVERIFY(accessible(popover.row(fixture.pathOf.value("Claude")))->state().checked);
        // Notes has a row although it is not among the apps on the shelf, which makes it the
        // unchecked counterpart to Claude.
        QVERIFY(!accessible(popover.row(fixture.pathOf.value("Notes")))->state().checked);
        QCOMPARE(unnamedControls(&popover).join(", "), QString());
    }
};

QTEST_MAIN(tst_PermFlowAccessibility)
#include "tst_PermFlowAccessibility.moc"
