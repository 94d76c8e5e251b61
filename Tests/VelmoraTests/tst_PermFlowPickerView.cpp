// The permission picker as a person uses it: a tile opens its stage, Home, Back and Escape go
// home unpinned, the counts follow marks made elsewhere in place, the columns follow the width.

#include "FooterActionButton.h"
#include "HairlineBentoGrid.h"
#include "OneLineLabel.h"
#include "PermFlowFixture.h"
#include "PermissionMatrixTile.h"
#include "PermissionPickerView.h"
#include "TopChromeCapsuleButton.h"

#include <QtTest>

using namespace velmora;

namespace {

// Clicks the centre of a widget through its native window, so Qt's own hit testing picks the
// receiver as it would for a person. The window must have been shown, because windowHandle is null
// before the native window exists.
void click(QWidget *target)
{
    QWidget *window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, target->rect().center()));
}

// The picker on the fixture's model, shown in a window of its own (active, for its keys).
std::unique_ptr<PermissionPickerView> shownPicker(AppModel &model, int width = 820)
{
    // The caller owns the picker. The tests declare the fixture first, so the picker is destroyed
    // before the model it was built on.
    auto picker = std::make_unique<PermissionPickerView>(model);
    picker->resize(width, 560);
    picker->show();
    picker->activateWindow();
    // QVERIFY cannot be used here, since it returns without a value. A failed activation is logged
    // and the calling test goes on to its own checks.
    if (!QTest::qWaitForWindowActive(picker.get()))
        qWarning("the picker did not show");
    return picker;
}

} // namespace

// Each test puts a picker on a fresh fixture model, acts on it by click, key or a change to the
// model, and then reads the route, the pin or the widgets. Checks that may depend on the event
// loop use the QTRY macros.
class tst_PermFlowPickerView : public QObject {
    Q_OBJECT

private slots:
    void tileOpensItsStage_data()
    {
        QTest::addColumn<QString>("permissionID");
        QTest::addColumn<bool>("pinned");
        // QTest stores a string literal streamed into a row as a QString, which matches the column
        // type.
        QTest::newRow("drag permission") << "screenRecording" << false;
        QTest::newRow("trigger permission, pinned") << "camera" << true;
    }
    void tileOpensItsStage()
    {
        QFETCH(QString, permissionID);
        QFETCH(bool, pinned);
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        model.goToPickPermission();
        // Set after the navigation, so the pin has the row's value when the tile is clicked.
        model.setIsPinned(pinned);
        const auto picker = shownPicker(model);
        click(picker->tile(permissionID));
        QCOMPARE(model.route(), AppRoute::permissionStage(permissionID));
        QCOMPARE(model.selectedPermissionID(), permissionID);
        // Opening a stage leaves the pin as it was, unlike going home, which clears it.
        QCOMPARE(model.isPinned(), pinned);
    }

    void goHome_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("home button") << "home";
        QTest::newRow("back button") << "back";
        QTest::newRow("escape") << "escape";
    }
    void goHome()
    {
        QFETCH(QString, how);
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        model.goToPickPermission();
        // Starts pinned, or the check that going home unpins would pass without proving anything.
        model.setIsPinned(true);
        const auto picker = shownPicker(model);
        if (how == QLatin1String("home"))
            click(picker->homeButton());
        else if (how == QLatin1String("back"))
            click(picker->backButton());
        else
            QTest::keyClick(picker.get(), Qt::Key_Escape);
        QCOMPARE(model.route(), AppRoute::home());
        QVERIFY(!model.isPinned());
    }

    // A mark made elsewhere shows at once on the same tile; the footer names the covered ones.
    void countsFollowMarksInPlace()
    {
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        PermissionPickerView picker(model);
        PermissionMatrixTile *tile = picker.tile(QStringLiteral("accessibility"));
        QCOMPARE(tile->inputs().grantedCount, 0);
        // This picker is not shown, so isVisible would be false for any child. isHidden reads the
        // label's own state.
        QVERIFY(picker.footerCovered()->isHidden());
        model.markGranted(QStringLiteral("accessibility"), fixture.paths({"Claude", "Codex"}));
        QTRY_COMPARE(tile->inputs().grantedCount, 2);
        // The same pointer means that the tile was updated and not replaced by a new one.
        QCOMPARE(picker.tile(QStringLiteral("accessibility")), tile);
        // Claude and Codex are marked and ChatGPT is not, hence 2 of 3.
        QCOMPARE(tile->indicator().countText + tile->indicator().totalText, QStringLiteral("2/3"));
        QVERIFY(!picker.footerCovered()->isHidden());
        QCOMPARE(picker.footerCovered()->text(), model.t(QStringLiteral("permFlow.footerCovered"), {1}));
        QCOMPARE(picker.footerTotal()->text(), model.t(QStringLiteral("permFlow.footerTotal"),
                                                       {int(model.dragPermissions().size() + model.appTriggeredPermissions().size())}));
    }

    void columnsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("dragColumns");
        QTest::addColumn<int>("triggerColumns");
        // 600 lies below the 660 threshold and 900 above it.
        QTest::newRow("narrow") << 600 << 2 << 2;
        QTest::newRow("wide") << 900 << 4 << 5;
    }
    void columnsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, dragColumns);
        QFETCH(int, triggerColumns);
        PermFlowFixture fixture;
        const auto picker = shownPicker(fixture.model(), width);
        // Waits for the layout to follow the window's size. By then the trigger grid must have
        // followed too, so it is compared without waiting.
        QTRY_COMPARE(picker->dragGrid()->columns(), dragColumns);
        QCOMPARE(picker->triggerGrid()->columns(), triggerColumns);
        // A change of columns must neither drop nor double a permission's cell.
        QCOMPARE(picker->dragGrid()->cells().size(), fixture.model().dragPermissions().size());
    }
};

QTEST_MAIN(tst_PermFlowPickerView)
#include "tst_PermFlowPickerView.moc"
