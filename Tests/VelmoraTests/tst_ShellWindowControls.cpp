#include "WindowControlButton.h"
#include "WindowControls.h"

#include <QtTest>

using namespace velmora;

Q_DECLARE_METATYPE(WindowControls::Control)

class WindowControlsTest : public QObject {
    Q_OBJECT

private slots:
    void clickActsOnTheWindow_data()
    {
        QTest::addColumn<WindowControls::Control>("control");
        QTest::addColumn<bool>("startMaximized");
        QTest::addColumn<bool>("visibleAfter");
        QTest::addColumn<Qt::WindowStates>("stateAfter");
        QTest::newRow("close hides the window") << WindowControls::Control::close << false << false
                                                << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("minimise") << WindowControls::Control::minimize << false << true
                                  << Qt::WindowStates(Qt::WindowMinimized);
        QTest::newRow("zoom maximises") << WindowControls::Control::zoom << false << true
                                        << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("zoom again restores") << WindowControls::Control::zoom << true << true
                                             << Qt::WindowStates(Qt::WindowNoState);
    }

    void clickActsOnTheWindow()
    {
        QFETCH(WindowControls::Control, control);
        QFETCH(bool, startMaximized);
        QFETCH(bool, visibleAfter);
        QFETCH(Qt::WindowStates, stateAfter);

        QWidget window;
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.resize(400, 300);
        auto *controls = new WindowControls(&window);
        controls->move(16, 14);
        if (startMaximized)
            window.showMaximized();
        else
            window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(controls->button(control), Qt::LeftButton);
        QCOMPARE(window.isVisible(), visibleAfter);
        if (visibleAfter)
            QTRY_COMPARE(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), stateAfter);
    }

    void pressAndReleaseOnDifferentControlsDoNothing()
    {
        QWidget window;
        auto *controls = new WindowControls(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Pressed on close, released over zoom.
        WindowControlButton *close = controls->button(WindowControls::Control::close);
        QTest::mousePress(close, Qt::LeftButton);
        QTest::mouseRelease(close, Qt::LeftButton, {}, close->mapFrom(controls, controls->controlRect(WindowControls::Control::zoom).center()));
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMaximized());
    }
};

QTEST_MAIN(WindowControlsTest)
#include "tst_ShellWindowControls.moc"
