// The kit's controls as keyboard and screen-reader users meet them: names, plain-text
// descriptions and states through QAccessible, and Space or Return on a focused control.

#include "AppLanguageEnvironment.h"
#include "BatchHeroDragCard.h"
#include "FocusRing.h"
#include "HeroAppDragCard.h"
#include "L10n.h"
#include "PlainText.h"
#include "TopChromeCapsuleButton.h"
#include "VantelButton.h"
#include "WindowPinButton.h"

#include <QAccessible>
#include <QShortcut>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

namespace {

QAccessibleInterface *accessible(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    Q_ASSERT(iface);
    return iface;
}

QString en(const char *key)
{
    return L10n::tr(QString::fromLatin1(key), AppLanguage::en);
}

HeroAppDragCardInputs heroInputs(LivePermissionStatus live = LivePermissionStatus::unknown)
{
    HeroAppDragCardInputs in;
    in.appURL = QStringLiteral("/Applications/Agent.app");
    in.appName = QStringLiteral("Agent <b>X</b>");
    in.targetPermissionTitle = QStringLiteral("Accessibility");
    in.liveStatus = live;
    return in;
}

InstalledApp installed(const QString &name)
{
    InstalledApp app;
    app.url = QStringLiteral("/Applications/") + name + QStringLiteral(".app");
    app.name = name;
    return app;
}

} // namespace

class KitAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }

    // The pin is a toggle named "Pin" in both states, checked exactly while pinned; a click
    // asks for the change without flipping the state itself.
    void pinButtonIsAToggle_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QString>("help");
        QTest::newRow("normal") << false << en("common.pinTooltip");
        QTest::newRow("pinned") << true << en("common.unpinTooltip");
    }
    void pinButtonIsAToggle()
    {
        QFETCH(bool, pinned);
        QFETCH(QString, help);
        QWidget host;
        AppLanguageEnvironment::set(&host, AppLanguage::en);
        auto *pin = new WindowPinButton(!pinned, &host);
        pin->setPinned(pinned);
        QAccessibleInterface *iface = accessible(pin);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), en("common.pin"));
        QCOMPARE(iface->text(QAccessible::Description), help);
        QVERIFY(iface->state().checkable);
        QCOMPARE(bool(iface->state().checked), pinned);

        QSignalSpy clicked(pin, &QAbstractButton::clicked);
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(bool(iface->state().checked), pinned);  // the model answers through setPinned()
    }

    // A button that shows only a symbol is named by its help text; a titled one is named by its
    // title and described by its help. Help reaches screen readers as plain text, not as the
    // tooltip's markup.
    void buttonNamesAndDescriptions_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("symbol only") << QString() << "Back to the list" << "Back to the list" << QString();
        QTest::newRow("titled") << "Home" << "Go back <home> & start" << "Home" << "Go back <home> & start";
        QTest::newRow("no help") << "Fish & Chips" << QString() << "Fish & Chips" << QString();
    }
    void buttonNamesAndDescriptions()
    {
        QFETCH(QString, title);
        QFETCH(QString, help);
        QFETCH(QString, name);
        QFETCH(QString, description);
        TopChromeCapsuleButton button(QStringLiteral("chevron.left"), title);
        button.setToolTip(PlainText::toolTip(help));
        QAccessibleInterface *iface = accessible(&button);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
        QCOMPARE(iface->childCount(), 0);  // the focus ring is part of its drawing
    }

    // The drag cards are items named by their app (or apps), described by their status line, and
    // movable while they can be dragged; pressing one does what a click does.
    void heroCardAsAnItem_data()
    {
        QTest::addColumn<int>("live");
        QTest::addColumn<QString>("cue");
        QTest::addColumn<bool>("draggable");
        QTest::newRow("free") << int(LivePermissionStatus::unknown)
                              << L10n::tr("dragCard.cueNormal", {QStringLiteral("Accessibility")}, AppLanguage::en) << true;
        QTest::newRow("switch on: locked") << int(LivePermissionStatus::enabled) << en("dragCard.cueLiveEnabled") << false;
    }
    void heroCardAsAnItem()
    {
        QFETCH(int, live);
        QFETCH(QString, cue);
        QFETCH(bool, draggable);
        QWidget host;
        AppLanguageEnvironment::set(&host, AppLanguage::en);
        auto *card = new HeroAppDragCard(heroInputs(LivePermissionStatus(live)), &host);
        int clicks = 0;
        card->setOnClickHint([&clicks] { ++clicks; });
        QAccessibleInterface *iface = accessible(card);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Agent <b>X</b>"));
        QCOMPARE(iface->text(QAccessible::Description), cue);
        QCOMPARE(bool(iface->state().movable), draggable);
        QVERIFY(iface->state().focusable);

        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, draggable ? 1 : 0);
        // The keyboard does the same: Space and Return on the focused card.
        host.show();
        card->setFocus(Qt::TabFocusReason);
        QTest::keyClick(card, Qt::Key_Space);
        QTest::keyClick(card, Qt::Key_Return);
        QCOMPARE(clicks, draggable ? 3 : 0);
    }

    void batchCardNamesItsApps()
    {
        QWidget host;
        AppLanguageEnvironment::set(&host, AppLanguage::en);
        BatchHeroDragCardInputs in;
        in.apps = {installed("Claude"), installed("ChatGPT"), installed("Cursor")};
        in.headline = QStringLiteral("3 apps");
        in.targetPermissionTitle = QStringLiteral("Accessibility");
        auto *card = new BatchHeroDragCard(in, &host);
        QAccessibleInterface *iface = accessible(card);
        QCOMPARE(iface->text(QAccessible::Name), QLocale(QLocale::English).createSeparatedList({"Claude", "ChatGPT", "Cursor"}));
        QCOMPARE(iface->text(QAccessible::Description),
                 QStringLiteral("3 apps\n") + L10n::tr("dragCard.batchCueNormal", {QStringLiteral("Accessibility")}, AppLanguage::en));
        QVERIFY(iface->state().movable);
    }

    // A focused button takes Return and Space before any shortcut of its screen; the ring shows
    // for keyboard focus only.
    void focusedButtonRunsFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void focusedButtonRunsFromTheKeyboard()
    {
        QFETCH(int, key);
        QWidget screen;
        auto *button = new VantelButton(VantelPrimaryButtonStyle{}, QStringLiteral("Open"), {}, &screen);
        auto *other = new VantelButton(VantelSecondaryButtonStyle{}, QStringLiteral("Other"), {}, &screen);
        other->move(0, 60);
        int screenAction = 0;
        auto *shortcut = new QShortcut(QKeySequence(Qt::Key(key)), &screen);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, [&screenAction] { ++screenAction; });
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QSignalSpy clicked(button, &QAbstractButton::clicked);

        auto *ring = button->findChild<FocusRing *>();
        QVERIFY(ring);
        button->setFocus(Qt::MouseFocusReason);
        QVERIFY(!ring->isShown());
        button->clearFocus();
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(ring->isShown());
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(screenAction, 0);

        // A click runs the button and leaves the focus where it was.
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(button->hasFocus());
    }
};

QTEST_MAIN(KitAccessibilityTest)
#include "tst_KitAccessibility.moc"
