#include "AppLanguageEnvironment.h"
#include "AppMenuCommands.h"
#include "DragCardBase.h"
#include "FocusOrder.h"
#include "L10n.h"
#include "MainWindow.h"
#include "ModelHarness.h"
#include "PlainText.h"
#include "PrimaryActionProvider.h"
#include "PrimaryMenuButton.h"
#include "RootView.h"
#include "VantelTopBar.h"
#include "WindowControlButton.h"
#include "WindowControls.h"
#include "WindowPinBridge.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace velmora;

namespace {

class CountingScreen final : public PrimaryActionProvider {
public:
    explicit CountingScreen(bool hasAction) : m_hasAction(hasAction) {}
    bool performPrimaryAction() override
    {
        ++calls;
        return m_hasAction;
    }
    int calls = 0;

private:
    bool m_hasAction;
};

struct MenuItem {
    QString key;
    QKeySequence shortcut;
};

// The primary menu's items, in order, without separators.
const QList<MenuItem> &expectedItems()
{
    static const QList<MenuItem> items{
        {"menu.chooseApp", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"menu.rescanApps", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"menu.editCustomPresets", {}},
        {"menu.reloadConfig", {}},
        {"language.menuTitle", {}},
        {"menu.home", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"menu.byApp", QKeySequence(Qt::CTRL | Qt::Key_1)},
        {"menu.byPermission", QKeySequence(Qt::CTRL | Qt::Key_2)},
        {"menu.openCurrentSettings", QKeySequence(Qt::CTRL | Qt::Key_Return)},
        {"menu.pinBesideSettings", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P)},
        {"menu.closeWindow", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"menu.quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    return items;
}

VantelTopBar *topBarOf(const MainWindow &window)
{
    return window.rootView()->currentScreen()->findChild<VantelTopBar *>();
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Presses Tab (or Shift+Tab) until the focus comes back to where it started: the stops in order.
QList<QWidget *> tabCycle(QWidget &window, bool forward)
{
    QList<QWidget *> visited;
    for (int i = 0; i < 200; ++i) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget *focused = QApplication::focusWidget();
        if (!focused || (!visited.isEmpty() && focused == visited.first()))
            break;
        visited.append(focused);
    }
    return visited;
}

} // namespace

class tst_ShellWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Closing a test's window must not end the test run.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The menus open from the primary-menu button of the screen's top bar, normal and pinned,
    // with every item, its shortcut hint and the pin item's check mark, in the chosen language.
    void primaryMenuFromTheTopBar_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QString>("changeTo");  // a language chosen after start; empty: none
        QTest::newRow("English, normal") << false << QString();
        QTest::newRow("English, pinned") << true << QString();
        QTest::newRow("Japanese chosen later, normal") << false << "ja";
        QTest::newRow("Japanese chosen later, pinned") << true << "ja";
        QTest::newRow("Korean chosen later, pinned") << true << "ko";
    }
    void primaryMenuFromTheTopBar()
    {
        QFETCH(bool, pinned);
        QFETCH(QString, changeTo);
        ModelHarness harness;
        AppModel &model = harness.start({"--lang", "en"});
        MainWindow window(model);
        showActive(window);
        // No second strip above the screens: the window's offsets count from its top.
        QVERIFY(!window.findChild<QMenuBar *>());
        QCOMPARE(window.rootView()->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
        if (!changeTo.isEmpty())
            model.setLanguagePreference(LanguagePreference::fixed(*AppLanguage::fromRawValue(changeTo)));
        if (pinned)
            model.setIsPinned(true);
        QTest::qWait(0);
        const AppLanguage language = model.language();

        VantelTopBar *bar = topBarOf(window);
        QVERIFY(bar);
        PrimaryMenuButton *button = bar->primaryMenuButton();
        QVERIFY(button->isVisible());
        QCOMPARE(button->accessibleName(), L10n::tr("chrome.menu", language));
        QTest::mouseClick(button, Qt::LeftButton);
        QMenu *menu = window.menuCommands()->primaryMenu();
        QTRY_VERIFY(menu->isVisible());

        QList<QAction *> items = menu->actions();
        items.removeIf([](QAction *action) { return action->isSeparator(); });
        QCOMPARE(items.size(), expectedItems().size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            const MenuItem &expected = expectedItems()[i];
            const QString key = expected.key;
            QCOMPARE(items[i]->text(), PlainText::title(L10n::tr(key, language)));
            QVERIFY2(L10n::tr(key, language) != key, qPrintable(key));
            QCOMPARE(items[i]->shortcut(), expected.shortcut);
        }
        QAction *pin = window.menuCommands()->action("menu.pinBesideSettings");
        QVERIFY(pin->isCheckable());
        QCOMPARE(pin->isChecked(), pinned);
        // The language submenu is in the same language.
        QCOMPARE(items[4]->menu()->title(), PlainText::title(L10n::tr("language.menuTitle", language)));
        menu->hide();
    }

    // The shortcuts live on the window: they work with the menu closed, normal and pinned.
    void shortcutsInBothWindowStates_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("routeAfter");  // AppRoute::Kind
        QTest::addColumn<bool>("pinnedAfter");
        const int ctrl = int(Qt::ControlModifier);
        const int home = int(AppRoute::Kind::home);
        QTest::newRow("Ctrl+1, normal") << false << int(Qt::Key_1) << ctrl << int(AppRoute::Kind::pickApp) << false;
        QTest::newRow("Ctrl+1 unpins first") << true << int(Qt::Key_1) << ctrl << int(AppRoute::Kind::pickApp) << false;
        QTest::newRow("Ctrl+2, pinned") << true << int(Qt::Key_2) << ctrl << int(AppRoute::Kind::pickPermission) << false;
        QTest::newRow("Ctrl+0, pinned") << true << int(Qt::Key_0) << ctrl << home << false;
        QTest::newRow("Ctrl+Alt+P pins") << false << int(Qt::Key_P) << (ctrl | int(Qt::AltModifier)) << home << true;
        QTest::newRow("Ctrl+Alt+P unpins") << true << int(Qt::Key_P) << (ctrl | int(Qt::AltModifier)) << home << false;
    }
    void shortcutsInBothWindowStates()
    {
        QFETCH(bool, pinned);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, routeAfter);
        QFETCH(bool, pinnedAfter);
        ModelHarness harness;
        AppModel &model = harness.start();
        MainWindow window(model);
        showActive(window);
        model.setIsPinned(pinned);
        QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(int(model.route().kind()), routeAfter);
        QCOMPARE(model.isPinned(), pinnedAfter);
    }

    // Ctrl+W closes the window (which ends the application); Ctrl+Q quits.
    void closeWindowShortcut()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        MainWindow window(model);
        showActive(window);
        QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
    }
    void quitShortcut()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        MainWindow window(model);
        showActive(window);
        QTimer::singleShot(0, &window, [&window] { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // Tab runs through the window's controls, the top bar in reading order with the menu button
    // last, then the rest of the screen, each control once; Shift+Tab runs back the same way.
    void tabOrder_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("home") << QStringList{"--mode", "home"};
        QTest::newRow("app picker") << QStringList{"--mode", "apps"};
        QTest::newRow("permission picker, pinned") << QStringList{"--mode", "permissions", "--pinned"};
    }
    void tabOrder()
    {
        QFETCH(QStringList, options);
        ModelHarness harness;
        AppModel &model = harness.start(options);
        MainWindow window(model);
        showActive(window);
        QTest::qWait(0);
        // Nothing is focused at first (Return must not run the window's first button).
        QVERIFY(!FocusOrder::takesTabFocus(QApplication::focusWidget()));

        QList<QWidget *> forward = tabCycle(window, true);
        VantelTopBar *bar = topBarOf(window);
        // The first Tab enters the screen at its top bar.
        QVERIFY(!forward.isEmpty() && bar->isAncestorOf(forward.first()));
        auto *controls = window.findChild<WindowControls *>();
        // The cycle, from the window's first control.
        const qsizetype first = forward.indexOf(controls->button(WindowControls::Control::close));
        QVERIFY(first >= 0);
        std::rotate(forward.begin(), forward.begin() + first, forward.end());
        QVERIFY(forward.size() > 4);
        QCOMPARE(forward[0], controls->button(WindowControls::Control::close));
        QCOMPARE(forward[1], controls->button(WindowControls::Control::minimize));
        QCOMPARE(forward[2], controls->button(WindowControls::Control::zoom));

        // The bar follows, left to right, its menu button last.
        qsizetype index = 3;
        int lastX = -1;
        while (index < forward.size() && bar->isAncestorOf(forward[index])) {
            const int x = forward[index]->mapTo(bar, QPoint(0, 0)).x();
            QVERIFY2(x > lastX, qPrintable(forward[index]->metaObject()->className()));
            lastX = x;
            ++index;
        }
        QVERIFY(index > 3);
        QCOMPARE(forward[index - 1], bar->primaryMenuButton());

        // Every control the window shows comes once.
        QList<QWidget *> reachable = window.findChildren<QWidget *>();
        reachable.removeIf([](QWidget *w) { return !FocusOrder::takesTabFocus(w); });
        QCOMPARE(QSet<QWidget *>(forward.begin(), forward.end()), QSet<QWidget *>(reachable.begin(), reachable.end()));
        QCOMPARE(QSet<QWidget *>(forward.begin(), forward.end()).size(), forward.size());
        // A click never takes the focus from where the keyboard left it.
        for (QWidget *stop : forward) {
            if (qobject_cast<QAbstractButton *>(stop) || qobject_cast<DragCardBase *>(stop))
                QVERIFY2(!(stop->focusPolicy() & Qt::ClickFocus), qPrintable(stop->metaObject()->className()));
        }

        QList<QWidget *> backward = tabCycle(window, false);
        // Shift+Tab starts from the last stop reached above and walks the same cycle backwards.
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(QSet<QWidget *>(backward.begin(), backward.end()), QSet<QWidget *>(forward.begin(), forward.end()));
        const qsizetype start = forward.indexOf(backward.first());
        for (qsizetype i = 0; i < backward.size(); ++i)
            QCOMPARE(backward[i], forward[(start + i) % forward.size()]);
    }

    // Return or Space on the focused menu button opens the menu with its first item selected.
    void menuButtonFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void menuButtonFromTheKeyboard()
    {
        QFETCH(int, key);
        ModelHarness harness;
        AppModel &model = harness.start();
        MainWindow window(model);
        showActive(window);
        PrimaryMenuButton *button = topBarOf(window)->primaryMenuButton();
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key(key));
        QMenu *menu = window.menuCommands()->primaryMenu();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->activeAction(), window.menuCommands()->action("menu.chooseApp"));
        menu->hide();
        // Not the screen's primary action: the window stays as it was.
        QVERIFY(!model.isPinned());
    }

    // Checking the item pins and opens the pane in focus at once; unchecking only unpins.
    void pinToggle()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        MainWindow window(model);
        QAction *pin = window.menuCommands()->action(QStringLiteral("menu.pinBesideSettings"));
        QVERIFY(pin && pin->isCheckable() && !pin->isChecked());
        window.show();

        pin->trigger();
        QVERIFY(model.isPinned());
        QVERIFY(pin->isChecked());
        const QList<QUrl> opened = harness.platform.workspace.requestedUrls();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().toString().contains(QStringLiteral("Privacy_Accessibility")));

        harness.platform.workspace.clearRecords();
        pin->trigger();
        QVERIFY(!model.isPinned());
        QVERIFY(!pin->isChecked());
        QVERIFY(harness.platform.workspace.requestedUrls().isEmpty());

        model.togglePinned();  // from a screen's pin button: the check mark follows
        QVERIFY(pin->isChecked());
    }

    // The window follows the pin state, and the route's pinned height while pinned.
    void windowFollowsPinAndRoute()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        MainWindow window(model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect normal = window.geometry();
        const QRect available = window.screen()->availableGeometry();

        model.setIsPinned(true);
        QTRY_COMPARE(window.geometry(), WindowPinBridge::pinnedFrame(available, RootView::pinnedHeight(AppRoute::home())));
        model.openPermissionStage(QStringLiteral("camera"));
        QTRY_COMPARE(window.geometry(),
                     WindowPinBridge::pinnedFrame(available, RootView::pinnedHeight(AppRoute::permissionStage("camera"))));
        model.goHome();  // unpins first
        QTRY_COMPARE(window.geometry(), normal);
    }

    // Ctrl+Return runs the screen's primary action exactly once; without one, the menu's own
    // behaviour opens the pane in focus (pinning first for a drag-capable pane).
    void primaryAction_data()
    {
        QTest::addColumn<int>("screen");  // 0 none, 1 with an action, 2 without one right now
        QTest::addColumn<int>("screenCalls");
        QTest::addColumn<bool>("menuFallback");
        QTest::newRow("screen's action") << 1 << 1 << false;
        QTest::newRow("screen without an action") << 2 << 1 << true;
        QTest::newRow("no screen") << 0 << 0 << true;
    }
    void primaryAction()
    {
        QFETCH(int, screen);
        QFETCH(int, screenCalls);
        QFETCH(bool, menuFallback);
        ModelHarness harness;
        AppModel &model = harness.start();
        CountingScreen counting(screen == 1);
        QWidget window;
        AppMenuCommands menus(model, &window, [&]() -> PrimaryActionProvider * {
            return screen == 0 ? nullptr : &counting;
        });
        showActive(window);

        QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(counting.calls, screenCalls);
        QCOMPARE(model.isPinned(), menuFallback);  // Accessibility is drag-capable: pinned first
        harness.advance(0.1);
        QCOMPARE(harness.platform.workspace.requestedUrls().size(), menuFallback ? 1 : 0);
    }
};

QTEST_MAIN(tst_ShellWindow)
#include "tst_ShellWindow.moc"
