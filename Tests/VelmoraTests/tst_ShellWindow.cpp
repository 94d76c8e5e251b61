#include "AppLanguageEnvironment.h"
#include "AppMenuCommands.h"
#include "L10n.h"
#include "MainWindow.h"
#include "ModelHarness.h"
#include "PrimaryActionProvider.h"
#include "RootView.h"
#include "WindowPinBridge.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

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

QStringList menuTitles(const QMenuBar *bar)
{
    QStringList titles;
    for (QAction *action : bar->actions()) {
        titles.append(action->text());
        if (QMenu *menu = action->menu()) {
            for (QAction *item : menu->actions()) {
                if (!item->isSeparator())
                    titles.append(item->text());
            }
        }
    }
    return titles;
}

} // namespace

class tst_ShellWindow : public QObject {
    Q_OBJECT

private slots:
    void menuTitlesFollowLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("Japanese") << "ja";
        QTest::newRow("Simplified Chinese") << "zh-Hans";
        QTest::newRow("Spanish") << "es";
    }
    void menuTitlesFollowLanguage()
    {
        QFETCH(QString, code);
        ModelHarness harness;
        AppModel &model = harness.start({"--lang", "en"});
        MainWindow window(model);
        const QStringList english = menuTitles(window.menuBar());
        QVERIFY(english.contains(QStringLiteral("Navigate")));

        const AppLanguage language = *AppLanguage::fromRawValue(code);
        model.setLanguagePreference(LanguagePreference::fixed(language));
        const QStringList translated = menuTitles(window.menuBar());
        QCOMPARE(translated.size(), english.size());
        for (const QString key : {"menu.navigate", "menu.home", "menu.openCurrentSettings", "menu.pinBesideSettings",
                                  "language.menuTitle", "menu.chooseApp"}) {
            const QString expected = L10n::tr(key, language);
            QVERIFY2(expected != key && translated.contains(expected), qPrintable(key));
        }
        QVERIFY(!translated.contains(QStringLiteral("Navigate")));
        // The screens and kit components below read the same language.
        QCOMPARE(AppLanguageEnvironment::of(window.rootView()->currentScreen()), language);
    }

    // Checking the item pins and opens the pane in focus at once; unchecking only unpins.
    void pinToggle()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        MainWindow window(model);
        QAction *pin = window.menuCommands()->action(QStringLiteral("menu.pinBesideSettings"));
        QVERIFY(pin && pin->isCheckable() && !pin->isChecked());
        const bool inWindowBar = window.hasInWindowMenuBar();
        window.show();

        pin->trigger();
        QVERIFY(model.isPinned());
        QVERIFY(pin->isChecked());
        const QList<QUrl> opened = harness.platform.workspace.requestedUrls();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().toString().contains(QStringLiteral("Privacy_Accessibility")));
        if (inWindowBar)
            QVERIFY(!window.menuBar()->isVisible());

        harness.platform.workspace.clearRecords();
        pin->trigger();
        QVERIFY(!model.isPinned());
        QVERIFY(!pin->isChecked());
        QVERIFY(harness.platform.workspace.requestedUrls().isEmpty());
        if (inWindowBar)
            QVERIFY(window.menuBar()->isVisible());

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
        auto *bar = new QMenuBar(&window);
        AppMenuCommands menus(model, bar, &window, [&]() -> PrimaryActionProvider * {
            return screen == 0 ? nullptr : &counting;
        });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(counting.calls, screenCalls);
        QCOMPARE(model.isPinned(), menuFallback);  // Accessibility is drag-capable: pinned first
        harness.advance(0.1);
        QCOMPARE(harness.platform.workspace.requestedUrls().size(), menuFallback ? 1 : 0);
    }
};

QTEST_MAIN(tst_ShellWindow)
#include "tst_ShellWindow.moc"
