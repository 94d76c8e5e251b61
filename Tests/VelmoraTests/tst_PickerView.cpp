/*
 * Drives a real AppPickerView with key presses, clicks and pointer moves, then reads the outcome
 * from the view's state or from the model's route. PickerFixture does the setup in a fixed order:
 * create apps, scan, go to the picker, show the window and wait until it is active. Two tests
 * build their own setup, one to catch the picker before the scan ends and one to let RootView own
 * it. Route and highlight are compared right after the input, while focus, layout and visibility
 * need a turn of the event loop first, hence the processEvents() and QTRY calls.
 */
#include "AccessibleTree.h"
#include "AppGuideView.h"
#include "AppPickerEmptyState.h"
#include "AppPickerListModel.h"
#include "AppPickerListView.h"
#include "AppPickerScopeChip.h"
#include "AppPickerScopeChips.h"
#include "AppPickerSearchBar.h"
#include "AppPickerView.h"
#include "FocusOrder.h"
#include "FooterActionButton.h"
#include "ModelHarness.h"
#include "RootView.h"
#include "SearchClearButton.h"
#include "TopChromeCapsuleButton.h"

#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace velmora;

namespace {

// A shown app picker on a scanned model: two agents and two other apps, or no agents at all.
struct PickerFixture {
    // Declared before view, so it is destroyed after it: the view is built on this harness's model
    // and must not outlive it.
    ModelHarness harness;
    // What makeApp() returned for each app, used as the key for routes, row rectangles and grants.
    // Without agents, claude and codex stay empty.
    QString claude;
    QString codex;
    QString notes;
    QString zebra;
    std::unique_ptr<AppPickerView> view;

    explicit PickerFixture(bool withAgents = true)
    {
        if (withAgents) {
            claude = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
            codex = harness.makeApp(QStringLiteral("Codex"), QStringLiteral("com.openai.codex"));
        }
        notes = harness.makeApp(QStringLiteral("Notes"), QStringLiteral("com.example.notes"));
        zebra = harness.makeApp(QStringLiteral("Zebra"), QStringLiteral("com.example.zebra"));
        // The apps have to exist before this call, since the picker is built from what the scan
        // found. The route is set next, so that tests can tell staying on the picker from leaving
        // it.
        harness.startScanned();
        model().goToPickApp();
        view = std::make_unique<AppPickerView>(model());
        view->resize(820, 560);
        view->show();
        // The search field can only get the keyboard focus in an active window, so the constructor
        // waits for activation before a test goes on.
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }
    AppModel &model() { return harness.model(); }
    QLineEdit *field() const { return view->searchBar()->field(); }
    QStringList rowNames() { return rowsOf(view->state()); }
    // An empty string means that no row is highlighted.
    QString highlighted() { return view->state().activeApp() ? view->state().activeApp()->name : QString(); }
    // Sent straight to the search field, so a test need not wait for the field to gain the focus.
    void key(Qt::Key key) { QTest::keyClick(field(), key); }

    static QStringList rowsOf(const AppPickerState &state)
    {
        QStringList names;
        for (const AppPickerRow &row : state.rows)
            names.append(row.appName);
        return names;
    }
};

} // namespace

// Each test builds its own harness and picker, so scope, query, route and grants don't carry over
// from one to the next.
class tst_PickerView : public QObject {
    Q_OBJECT

private slots:
    // With agents the picker opens on them; without, on every app; the first row is highlighted
    // and the search field takes the focus a moment later.
    void opening_data()
    {
        QTest::addColumn<bool>("withAgents");
        QTest::addColumn<AppPickerScope>("scope");
        QTest::addColumn<QString>("first");
        QTest::newRow("agents") << true << AppPickerScope(AppPickerScope::agents) << "Claude";
        QTest::newRow("no agents") << false << AppPickerScope(AppPickerScope::all) << "Notes";
    }
    void opening()
    {
        QFETCH(bool, withAgents);
        QFETCH(AppPickerScope, scope);
        QFETCH(QString, first);
        PickerFixture picker(withAgents);
        QCOMPARE(picker.view->scope(), scope);
        QCOMPARE(picker.highlighted(), first);
        // The opening stores a selection of its own; the highlight does not merely fall back to
        // the first row.
        QVERIFY(picker.view->keyboardSelectedID());
        // Opening asks for no scroll. The count starts at 0, and arrowKeys relies on that.
        QCOMPARE(picker.view->keyboardScrollToken(), 0);
        // The focus arrives through the event loop, so this retries instead of checking once.
        QTRY_VERIFY(picker.field()->hasFocus());
    }

    // Opened while the first scan still runs, the picker applies its opening rules when it lands.
    void openingBeforeTheFirstScan()
    {
        ModelHarness harness;
        harness.makeApp(QStringLiteral("Notes"), QStringLiteral("com.example.notes"));
        // start() returns with the scan still running, unlike startScanned(), so the view below is
        // built before any app is known.
        AppModel &model = harness.start();
        QVERIFY(model.isScanning());
        AppPickerView view(model);
        // The scope before the result is known. Once the scan lands with Notes alone and no agent,
        // it has to change to all, with Notes highlighted.
        QCOMPARE(view.scope(), AppPickerScope(AppPickerScope::agents));
        harness.settle();
        QCoreApplication::processEvents();
        QCOMPARE(view.scope(), AppPickerScope(AppPickerScope::all));
        QCOMPARE(view.state().activeApp()->name, QStringLiteral("Notes"));
    }

    // Up and Down move the highlight, clamped at both ends (the scroll token still rises); the
    // keyboard's row survives a search that hides it.
    void arrowKeys()
    {
        PickerFixture picker;
        // The picker opened on the two agents; all four rows are needed to walk the list and reach
        // both ends.
        picker.view->setScope(AppPickerScope::all);
        QCOMPARE(picker.rowNames(), (QStringList{"Claude", "Codex", "Notes", "Zebra"}));
        // Starts from Claude, the first row. The fourth and the eighth press run against an end
        // and leave the highlight where it is; the last two leave Notes as the keyboard's row for
        // the search below.
        const struct {
            Qt::Key key;
            const char *highlighted;
        } presses[] = {{Qt::Key_Down, "Codex"}, {Qt::Key_Down, "Notes"}, {Qt::Key_Down, "Zebra"}, {Qt::Key_Down, "Zebra"},
                       {Qt::Key_Up, "Notes"},   {Qt::Key_Up, "Codex"},   {Qt::Key_Up, "Claude"},  {Qt::Key_Up, "Claude"},
                       {Qt::Key_Down, "Codex"}, {Qt::Key_Down, "Notes"}};
        int token = 0;
        for (const auto &press : presses) {
            picker.key(press.key);
            QCOMPARE(picker.highlighted(), QString::fromLatin1(press.highlighted));
            // Every press adds exactly one, the two clamped ones included, so the token ends at
            // 10. A token that rose only on a real move would fail at the fourth press.
            QCOMPARE(picker.view->keyboardScrollToken(), ++token);
        }

        // Only Zebra matches, so Notes is hidden and the highlight falls back to the first row.
        // That fallback must not overwrite the stored choice, or clearing the field would not
        // bring Notes back.
        QTest::keyClicks(picker.field(), QStringLiteral("ze"));
        QCOMPARE(picker.rowNames(), QStringList{"Zebra"});
        QCOMPARE(picker.highlighted(), QStringLiteral("Zebra"));
        picker.field()->clear();
        QCOMPARE(picker.highlighted(), QStringLiteral("Notes"));
    }

    // Escape clears the search first, then goes home; the footer's back button goes home at once.
    void escape()
    {
        PickerFixture picker;
        QTest::keyClicks(picker.field(), QStringLiteral("zz"));
        // The first press only empties the field; the route has to stay on the picker until the
        // second.
        picker.key(Qt::Key_Escape);
        QCOMPARE(picker.view->query(), QString());
        QCOMPARE(picker.model().route().kind(), AppRoute::Kind::pickApp);
        picker.key(Qt::Key_Escape);
        QCOMPARE(picker.model().route().kind(), AppRoute::Kind::home);
    }

    // The typed text must not matter here: one click leaves, where Escape would need two presses.
    void backButtonGoesHomeWithText()
    {
        PickerFixture picker;
        QTest::keyClicks(picker.field(), QStringLiteral("no"));
        QTest::mouseClick(picker.view->backButton(), Qt::LeftButton);
        QCOMPARE(picker.model().route().kind(), AppRoute::Kind::home);
    }

    // Return in the field opens the highlighted app's guide from inside the field's own signal;
    // the root view then replaces the picker and the app carries on.
    void returnOpensTheGuide()
    {
        ModelHarness harness;
        harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        const QString codex = harness.makeApp(QStringLiteral("Codex"), QStringLiteral("com.openai.codex"));
        harness.startScanned();
        harness.model().goToPickApp();
        // The root view owns the screen here, because the test is about the picker being replaced
        // while its own field is still handling the key.
        RootView root(harness.model());
        root.resize(820, 600);
        root.show();
        root.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&root));
        // QPointer turns null when the picker is deleted, which is how the test notices its end; a
        // plain pointer would be left dangling.
        QPointer<AppPickerView> picker = qobject_cast<AppPickerView *>(root.currentScreen());
        QVERIFY(picker);
        QLineEdit *field = picker->searchBar()->field();
        QTRY_VERIFY(field->hasFocus());
        // Moves from Claude to Codex, so that the guide opened next proves that Return takes the
        // highlighted row and not simply the first.
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(harness.model().route(), AppRoute::appGuide(codex));
        // The route has already changed, but the old screen goes away only later in the event
        // loop. From here on field must not be used, since it belonged to the picker.
        QTRY_VERIFY(!picker);
        QVERIFY(qobject_cast<AppGuideView *>(root.currentScreen()));
        // Asked again after the swap: tearing down the picker and building the guide must not
        // alter the route.
        QCOMPARE(harness.model().route(), AppRoute::appGuide(codex));
    }

    void returnWithNoRowDoesNothing()
    {
        PickerFixture picker;
        QTest::keyClicks(picker.field(), QStringLiteral("nothing like it"));
        picker.key(Qt::Key_Return);
        QCOMPARE(picker.model().route().kind(), AppRoute::Kind::pickApp);
        QVERIFY(!picker.view->startButton()->isVisible());
        // Returns false when there is no row to open; startButtonAndPrimaryAction covers the true
        // case.
        QVERIFY(!picker.view->performPrimaryAction());
        QCOMPARE(picker.view->emptyState()->symbol(), QStringLiteral("magnifyingglass"));
    }

    void rowClickOpensItsGuide()
    {
        PickerFixture picker;
        // Lets the list lay out its rows, as rowRect() is needed for the click position. The click
        // then goes to the viewport, the widget that receives mouse events in a scroll area.
        QCoreApplication::processEvents();
        AppPickerListView *list = picker.view->list();
        const QRect row = list->rowRect(picker.codex);
        QVERIFY(row.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(picker.model().route(), AppRoute::appGuide(picker.codex));
    }

    // The row under the pointer is the hovered one, also once the rows move under a still pointer.
    void hoverFollowsThePointer()
    {
        PickerFixture picker;
        QCoreApplication::processEvents();
        AppPickerListView *list = picker.view->list();
        const QPoint onCodex = list->rowRect(picker.codex).center();
        QTest::mouseMove(list->viewport(), onCodex);
        QTRY_COMPARE(list->hoveredApp(), picker.codex);
        // Two pixels from the bottom left corner, below the two agent rows, so no row is under the
        // pointer and the hovered app becomes empty.
        QTest::mouseMove(list->viewport(), QPoint(2, list->viewport()->height() - 2));
        QTRY_COMPARE(list->hoveredApp(), QString());
    }

    // No key was pressed, so the first row, Claude, is the one whose guide opens.
    void startButtonAndPrimaryAction()
    {
        PickerFixture picker;
        QVERIFY(picker.view->performPrimaryAction());
        QCOMPARE(picker.model().route(), AppRoute::appGuide(picker.claude));
    }

    // A chip shows its scope from its first row, without the keyboard's earlier choice; the
    // chips give way to the clear button while anything is typed.
    void chipsAndClearButton()
    {
        PickerFixture picker;
        // Makes Codex the keyboard's choice first. Codex is also listed under all, so the
        // highlight returning to Claude shows that the chip dropped the choice rather than hid it.
        picker.key(Qt::Key_Down);
        QCOMPARE(picker.highlighted(), QStringLiteral("Codex"));
        QTest::mouseClick(picker.view->searchBar()->chips()->chip(AppPickerScope::all), Qt::LeftButton);
        QCOMPARE(picker.view->scope(), AppPickerScope(AppPickerScope::all));
        QCOMPARE(picker.rowNames(), (QStringList{"Claude", "Codex", "Notes", "Zebra"}));
        QCOMPARE(picker.highlighted(), QStringLiteral("Claude"));
        QVERIFY(picker.view->searchBar()->chips()->chip(AppPickerScope::all)->isChecked());
        QVERIFY(!picker.view->searchBar()->chips()->chip(AppPickerScope::agents)->isChecked());

        // A single space finds nothing to search for, yet counts as typed text: the chips hide and
        // the clear button appears.
        QTest::keyClicks(picker.field(), QStringLiteral(" "));
        QCoreApplication::processEvents();
        QVERIFY(!picker.view->searchBar()->chips()->isVisible());
        QVERIFY(picker.view->searchBar()->clearButton()->isVisible());
        QTest::mouseClick(picker.view->searchBar()->clearButton(), Qt::LeftButton);
        QCOMPARE(picker.view->query(), QString());
        QCoreApplication::processEvents();
        QVERIFY(picker.view->searchBar()->chips()->isVisible());
    }

    // Tab goes from the search field to the scope chips, in order, and on to the footer.
    void tabOrder()
    {
        PickerFixture picker;
        QList<QWidget *> stops;
        // Keeps only the stops that really take the focus by Tab, so positions in the list match
        // what a user would step through.
        for (QWidget *stop : FocusOrder::tabStops(picker.view.get()))
            if (FocusOrder::takesTabFocus(stop))
                stops.append(stop);
        AppPickerScopeChips *chips = picker.view->searchBar()->chips();
        const QList<QWidget *> expected = QList<QWidget *>()
            << picker.view->homeButton() << picker.view->otherLocationButton() << picker.field()
            << chips->chip(AppPickerScope::agents) << chips->chip(AppPickerScope::recent) << chips->chip(AppPickerScope::all)
            << picker.view->backButton() << picker.view->startButton();
        // indexOf() gives -1 for a missing control, and -1 > -1 is false, so starting at -1
        // catches a missing first control too. Other stops may lie between the expected ones; only
        // the order is checked.
        qsizetype last = -1;
        for (QWidget *control : expected) {
            const qsizetype at = stops.indexOf(control);
            QVERIFY2(at > last, qPrintable(control->accessibleName()));
            last = at;
        }
        // Stricter than the loop above: the first chip must follow the field directly, with no
        // stop between them.
        QCOMPARE(stops.indexOf(chips->chip(AppPickerScope::agents)), stops.indexOf(picker.field()) + 1);
    }

    void otherLocationOpensThePanel()
    {
        PickerFixture picker;
        QTest::mouseClick(picker.view->otherLocationButton(), Qt::LeftButton);
        // The harness's chooser records the requests made to it, so one click must leave exactly
        // one entry.
        QCOMPARE(picker.harness.platform.appChooser.requests().size(), 1);
    }

    // A screen reader reads each row as its app's name, bundle id and badge, the highlighted row
    // as selected, and every control by name.
    void accessibilityTree()
    {
        PickerFixture picker;
        AppModel &model = picker.model();
        // Taken from the second agent, Codex, whose badge is expected to show this total.
        const int total = model.progressSummary(model.agentApps().at(1)).total;
        // Grants one step to Codex only. Its badge becomes "1/" plus the total, while Claude, with
        // nothing done, keeps the permission count, so one tree shows both kinds of badge.
        model.markGranted(model.buildSteps(picker.codex).first().definition.id, {picker.codex});
        QCoreApplication::processEvents();

        const QList<AccessibleNode> nodes = accessibleNodes(picker.view.get());
        // A row's name is its parts joined by a comma and a space. A null result means that no
        // node matched, so each pointer is checked before its state is read.
        const AccessibleNode *claude = findAccessible(
            nodes, "Claude, com.anthropic.claude, " + model.t("picker.permissionCount", {model.progressSummary(model.agentApps().at(0)).total}));
        QVERIFY(claude);
        QVERIFY(claude->state.selected);
        const AccessibleNode *codex =
            findAccessible(nodes, QStringLiteral("Codex, com.openai.codex, 1/%1").arg(total));
        QVERIFY(codex);
        QVERIFY(!codex->state.selected);
        for (const QString &name : {model.t("common.home"), model.t("picker.otherLocation"), model.t("common.back"),
                                    model.t("picker.startGuide")})
            QVERIFY2(findAccessible(nodes, name, QAccessible::Button), qPrintable(name));
        // The scope chips are toggles; the current one is checked.
        for (const QString &name : {model.t("picker.scopeRecent"), model.t("picker.scopeAll", {4})})
            QVERIFY(!findAccessible(nodes, name, QAccessible::CheckBox)->state.checked);
        QVERIFY(findAccessible(nodes, model.t("picker.searchPlaceholder"), QAccessible::EditableText));
        QVERIFY(findAccessible(nodes, model.t("picker.title"), QAccessible::List));  // the rows' list
        // The footer counts the two agent rows now listed, while the chip for all apps above
        // counts 4.
        QVERIFY(findAccessible(nodes, model.t("picker.appCount", {2})));
        QVERIFY(findAccessible(nodes, model.t("picker.scopeAgents", {2}), QAccessible::CheckBox)->state.checked);

        QTest::keyClicks(picker.field(), QStringLiteral("qq"));
        QCoreApplication::processEvents();
        // The first tree was read before the search, so it is read again to find the clear button
        // and the message for no match.
        const QList<AccessibleNode> searching = accessibleNodes(picker.view.get());
        QVERIFY(findAccessible(searching, model.t("picker.clearSearch"), QAccessible::Button));
        QVERIFY(findAccessible(searching, model.t("picker.noMatch", {QStringLiteral("qq")})));
    }
};

// Unlike a guiless main, this one creates a full application object, which widgets, focus and
// accessibility need.
QTEST_MAIN(tst_PickerView)
#include "tst_PickerView.moc"
