/*
 * Checks how a window moves between its normal and its pinned frame. Three table-driven tests call
 * the bridge's static functions with plain values and no window: the choice of action, the pinned
 * rectangle and the rectangle after unpinning. The last test drives a real widget through one
 * bridge, where the last applied state and the saved frame carry over between calls, so its steps
 * depend on their order.
 */
#include "WindowPinBridge.h"

#include <QTest>

using namespace velmora;
using Action = WindowPinBridge::Action;
using Applied = WindowPinBridge::Applied;

// Test columns hold their values through Qt's meta-type system, so these types have to be declared
// before the tables below can use them.
Q_DECLARE_METATYPE(Applied)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(std::optional<QRect>)

class tst_ShellPinBridge : public QObject {
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<Applied>("last");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<int>("height");
        QTest::addColumn<Action>("expected");
        QTest::newRow("first apply, pinned") << Applied{} << true << 516 << Action::pinSavingFrame;
        // An empty Applied is not the same as Applied{false, 520}: the first request for the
        // normal state still yields unpin, while the "normal, stays" row yields nothing.
        QTest::newRow("first apply, normal") << Applied{} << false << 520 << Action::unpin;
        QTest::newRow("normal, pin") << Applied{false, 520} << true << 516 << Action::pinSavingFrame;
        // The height goes from 520 to 590 here, yet nothing is due: a height change matters only
        // while pinned.
        QTest::newRow("normal, stays") << Applied{false, 520} << false << 590 << Action::nothing;
        QTest::newRow("pinned, same height") << Applied{true, 516} << true << 516 << Action::nothing;
        // Already pinned, so the window has its narrow frame now; the new height is applied
        // without taking that frame as the one to restore.
        QTest::newRow("pinned, other height") << Applied{true, 516} << true << 590 << Action::pinKeepingFrame;
        QTest::newRow("pinned, unpin") << Applied{true, 516} << false << 516 << Action::unpin;
    }
    void decision()
    {
        QFETCH(Applied, last);
        QFETCH(bool, pinned);
        QFETCH(int, height);
        QFETCH(Action, expected);
        QCOMPARE(WindowPinBridge::decide(last, pinned, height), expected);
    }

    // Top-left coordinates: the panel is 20 from the right edge and 36 below the top, but never
    // closer than 32 to the bottom; its height leaves 64 of the area free.
    void pinnedFrame_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("guide on 1440x875") << QRect(0, 0, 1440, 875) << 516 << QRect(996, 36, 424, 516);
        QTest::newRow("stage on 1440x875") << QRect(0, 0, 1440, 875) << 590 << QRect(996, 36, 424, 590);
        // The height is cut to 500 - 64 = 436. At y = 36 that would leave 500 - 36 - 436 = 28
        // below, less than 32, so the panel moves up to 500 - 32 - 436 = 32.
        QTest::newRow("short area") << QRect(0, 0, 1440, 500) << 516 << QRect(996, 32, 424, 436);
        // Offsets count from the area's own origin: x = 1920 + 1280 - 20 - 424 = 2756 and y = 28 +
        // 36 = 64.
        QTest::newRow("second screen below a panel") << QRect(1920, 28, 1280, 996) << 520
                                                    << QRect(2756, 64, 424, 520);
    }
    void pinnedFrame()
    {
        QFETCH(QRect, available);
        QFETCH(int, height);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPinBridge::pinnedFrame(available, height), expected);
    }

    void unpinnedFrame_data()
    {
        QTest::addColumn<QRect>("current");
        QTest::addColumn<std::optional<QRect>>("saved");
        QTest::addColumn<std::optional<QRect>>("available");
        QTest::addColumn<std::optional<QRect>>("expected");
        const QRect screen(0, 0, 1440, 875);
        const QRect panel(996, 36, 424, 516);
        QTest::newRow("saved frame restored") << panel << std::optional(QRect(100, 80, 820, 600))
                                              << std::optional(screen) << std::optional(QRect(100, 80, 820, 600));
        QTest::newRow("large window kept") << QRect(10, 10, 680, 520) << std::optional<QRect>()
                                           << std::optional(screen) << std::optional<QRect>();
        // Without a saved frame, a narrow window gets 820x600 in the middle: x = (1440 - 820) / 2
        // = 310, and y = 137.5, rounded up to 138.
        QTest::newRow("small window centred") << panel << std::optional<QRect>() << std::optional(screen)
                                              << std::optional(QRect(310, 138, 820, 600));
        // 820x600 does not fit, so a margin of 40 remains on all sides: 800 - 80 = 720 and 600 -
        // 80 = 520.
        QTest::newRow("centred within a small area")
            << panel << std::optional<QRect>() << std::optional(QRect(0, 0, 800, 600))
            << std::optional(QRect(40, 40, 720, 520));
        QTest::newRow("no screen, small window left") << panel << std::optional<QRect>() << std::optional<QRect>()
                                                      << std::optional<QRect>();
    }
    void unpinnedFrame()
    {
        QFETCH(QRect, current);
        QFETCH(std::optional<QRect>, saved);
        QFETCH(std::optional<QRect>, available);
        QFETCH(std::optional<QRect>, expected);
        QCOMPARE(WindowPinBridge::unpinnedFrame(current, saved, available), expected);
    }

    // The frame is saved only from a window at least 600 wide, and kept across pins after that.
    void savedFrameAcrossPins()
    {
        QWidget window;
        window.setGeometry(100, 80, 820, 600);
        WindowPinBridge bridge(&window);
        bridge.apply(true, 516, false);
        QCOMPARE(bridge.savedNormalFrame(), std::optional(QRect(100, 80, 820, 600)));
        QCOMPARE(window.width(), WindowPinBridge::pinnedWidth);

        bridge.apply(true, 590, false);  // another route while pinned
        QCOMPARE(window.height(), 590);
        bridge.apply(false, 590, false);
        QCOMPARE(window.geometry(), QRect(100, 80, 820, 600));

        window.setGeometry(50, 50, 560, 500);  // too narrow to be remembered
        bridge.apply(true, 520, false);
        bridge.apply(false, 520, false);
        // The frame from the first pin comes back, not the 560 wide one set just before.
        QCOMPARE(window.geometry(), QRect(100, 80, 820, 600));
        bridge.apply(false, 520, false);
        // Repeating the same state leaves the record unchanged. The extra parentheses keep the
        // macro from splitting its argument at the comma inside the braces.
        QCOMPARE(bridge.applied(), (Applied{false, 520}));
    }
};

QTEST_MAIN(tst_ShellPinBridge)
#include "tst_ShellPinBridge.moc"
