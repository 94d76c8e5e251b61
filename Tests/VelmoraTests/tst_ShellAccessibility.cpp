// The window as screen readers see it: its three controls, the top bar's buttons, the banner's
// close button, in the interface language, with plain-text descriptions.

#include "AppLanguageEnvironment.h"
#include "ChromeButton.h"
#include "DarkNewAppBanner.h"
#include "FocusOrder.h"
#include "L10n.h"
#include "MainWindow.h"
#include "ModelHarness.h"
#include "PrimaryMenuButton.h"
#include "RootView.h"
#include "VantelTopBar.h"
#include "WindowControls.h"
#include "WindowPinButton.h"

#include <QAccessible>
#include <QtTest>

using namespace velmora;

namespace {

// A missing interface stops a debug build at the assertion instead of at a null pointer later; in
// a build without assertions the null is returned.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(iface);
    return iface;
}

// Searches the current screen alone, so the result depends on the mode the model was started in.
VantelTopBar *topBarOf(const MainWindow &window)
{
    return window.rootView()->currentScreen()->findChild<VantelTopBar *>();
}

} // namespace

class ShellAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Switches accessibility on by hand, since no screen reader is connected during a test run.
    void initTestCase() { QAccessible::setActive(true); }

    // Each row pairs a language with another screen, so names are checked in three languages and
    // over three top bars, one of them pinned.
    void windowAndBarControls_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("English, home") << "en" << QStringList{"--mode", "home"};
        QTest::newRow("Japanese, app picker") << "ja" << QStringList{"--mode", "apps"};
        QTest::newRow("Spanish, permission picker, pinned") << "es" << QStringList{"--mode", "permissions", "--pinned"};
    }
    void windowAndBarControls()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, options);
        // Dereferenced without a check, so a row must use a code that AppLanguage knows.
        const AppLanguage language = *AppLanguage::fromRawValue(code);
        // Declared before the window, which works on the harness's model and therefore has to be
        // destroyed first.
        ModelHarness harness;
        AppModel &model = harness.start(QStringList{"--lang", code} + options);
        MainWindow window(model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Three named buttons, not one drawing.
        QAccessibleInterface *controls = accessible(window.findChild<WindowControls *>());
        QCOMPARE(controls->childCount(), 3);
        // In the order of the child indexes: child 0 closes, child 1 minimizes, child 2 zooms.
        const QStringList keys{"window.close", "window.minimize", "window.zoom"};
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *button = controls->child(i);
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), L10n::tr(keys[i], language));
        }

        // Every control of the top bar has a name; the menu button says it opens a menu.
        VantelTopBar *bar = topBarOf(window);
        // Starts from the keyboard's tab stops rather than a fixed list, so a control added to the
        // bar is checked without a change here. The menu button is looked for by name, because an
        // empty list would pass the loop unnoticed.
        const QList<QWidget *> stops = FocusOrder::tabStops(bar);
        QVERIFY(stops.contains(bar->primaryMenuButton()));
        for (QWidget *stop : stops) {
            QAccessibleInterface *iface = accessible(stop);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), stop->metaObject()->className());
            QVERIFY(iface->state().focusable);
        }
        QAccessibleInterface *menu = accessible(bar->primaryMenuButton());
        QCOMPARE(menu->role(), QAccessible::ButtonMenu);
        QVERIFY(menu->state().hasPopup);
        QCOMPARE(menu->text(QAccessible::Name), L10n::tr("chrome.menu", language));
        // A pin in the bar tells its state.
        if (auto *pin = bar->findChild<WindowPinButton *>()) {
            QCOMPARE(accessible(pin)->role(), QAccessible::CheckBox);
            // The state is a bit-field, so it is converted to bool to match the type of
            // isPinned().
            QCOMPARE(bool(accessible(pin)->state().checked), model.isPinned());
        }

        // No description anywhere in the window carries a tooltip's markup.
        for (ChromeButton *button : window.findChildren<ChromeButton *>()) {
            // Tooltips may hold rich text; an opening angle bracket shows that its tags reached
            // the description.
            const QString description = accessible(button)->text(QAccessible::Description);
            QVERIFY2(!description.contains(QLatin1Char('<')), qPrintable(description));
        }
    }

    void bannerCloseButton()
    {
        ModelHarness harness;
        AppModel &model = harness.start({"--lang", "ko"});
        QWidget root;  // the window hands its language down
        // Set before the banner is built, so the banner finds Korean on its parent from the start.
        AppLanguageEnvironment::set(&root, AppLanguage::ko);
        // The parent owns the banner and deletes it, and root goes out of scope before the harness
        // does.
        auto &banner = *new DarkNewAppBanner(model, &root);
        QAccessibleInterface *close = accessible(banner.closeButton());
        QCOMPARE(close->role(), QAccessible::Button);
        QCOMPARE(close->text(QAccessible::Name), L10n::tr("root.closeNotice", AppLanguage::ko));
        QCOMPARE(accessible(banner.configureButton())->text(QAccessible::Name),
                 L10n::tr("root.configureAction", AppLanguage::ko));
    }
};

QTEST_MAIN(ShellAccessibilityTest)
#include "tst_ShellAccessibility.moc"
