// The top bar: where its contents start after the window's controls, the primary-menu button it
// takes from the window's chrome, its Tab order, and its hairline.

#include "FocusOrder.h"
#include "PrimaryMenuButton.h"
#include "TopBarChrome.h"
#include "TopChromeCapsuleButton.h"
#include "VantelTopBar.h"
#include "WindowPinButton.h"

#include <QMenu>
#include <QtTest>

using namespace velmora;

namespace {

// A window's chrome as the shell gives it: a menu and a drag strip.
class WindowWithChrome final : public QWidget, public TopBarChrome {
public:
    WindowWithChrome() : menu(this) { menu.addAction(QStringLiteral("Item")); }
    QWidget *createWindowDragArea() override
    {
        ++dragAreasMade;
        return new QWidget;
    }
    QMenu *primaryMenu() override { return &menu; }

    QMenu menu;
    int dragAreasMade = 0;
};

int leftIn(const QWidget *widget, const QWidget *bar)
{
    return widget->mapTo(bar, QPoint(0, 0)).x();
}

} // namespace

class KitTopBarTest : public QObject {
    Q_OBJECT
private slots:
    // After the 76-point room of the window's controls the row's spacing of 10 applies, to the
    // leading view or, without one, to the title.
    void leadingContentStartsAfterTheControls_data()
    {
        QTest::addColumn<bool>("leading");
        QTest::newRow("leading view") << true;
        QTest::newRow("title only") << false;
    }
    void leadingContentStartsAfterTheControls()
    {
        QFETCH(bool, leading);
        VantelTopBar bar(QStringLiteral("Title"));
        auto *back = new TopChromeCapsuleButton(QStringLiteral("chevron.left"));
        if (leading)
            bar.setLeading(back);
        else
            delete back;
        bar.resize(600, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QWidget *first = leading ? bar.leading() : bar.findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        if (!leading) {
            // The title label: the first child that is neither a slot, the controls' room nor the
            // menu button.
            for (QWidget *child : bar.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (child->isVisible() && child->width() > 0 && child != bar.primaryMenuButton()
                    && child->metaObject()->className() == QByteArray("velmora::OneLineLabel"))
                    first = child;
            }
        }
        QCOMPARE(leftIn(first, &bar), 86);
    }

    // In a window with chrome the bar ends in the menu button and lies on a drag strip; Tab runs
    // leading, trailing, menu, whatever order the views joined in.
    void takesTheWindowsChrome()
    {
        WindowWithChrome window;
        TopBarChrome::install(&window, &window);
        window.resize(600, 300);
        auto *bar = new VantelTopBar(QStringLiteral("Title"));
        auto *pin = new WindowPinButton(false);
        bar->setTrailing(pin);  // before the leading view, on purpose
        auto *back = new TopChromeCapsuleButton(QStringLiteral("chevron.left"));
        bar->setLeading(back);
        bar->setParent(&window);  // screens join their window after they are built
        bar->resize(600, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        PrimaryMenuButton *menu = bar->primaryMenuButton();
        QVERIFY(menu->isVisible());
        QCOMPARE(window.dragAreasMade, 1);
        QVERIFY(bar->windowDragArea());
        // At the trailing end: the bar's right inset of 14, the row spacing before it.
        QCOMPARE(leftIn(menu, bar) + menu->width(), 600 - 14);
        QCOMPARE(leftIn(pin, bar) + pin->width() + 10, leftIn(menu, bar));
        QCOMPARE(FocusOrder::tabStops(bar), (QList<QWidget *>{back, pin, menu}));

        QTest::mouseClick(menu, Qt::LeftButton);
        QTRY_VERIFY(window.menu.isVisible());
        window.menu.hide();

        // A view set later keeps the order.
        auto *other = new TopChromeCapsuleButton(QStringLiteral("plus"), QStringLiteral("Add"));
        bar->setTrailing(other);
        QList<QWidget *> shown = FocusOrder::tabStops(bar);
        shown.removeIf([](QWidget *w) { return !FocusOrder::takesTabFocus(w); });
        QCOMPARE(shown, (QList<QWidget *>{back, other, menu}));
    }

    void noMenuWithoutChrome()
    {
        QWidget window;
        auto *bar = new VantelTopBar(QStringLiteral("Title"), true, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!bar->primaryMenuButton()->isVisible());
        QVERIFY(!bar->windowDragArea());
    }

    // The half-point hairline along the bottom edge shows (antialiased), and only when asked for.
    void hairlineIsDrawn_data()
    {
        QTest::addColumn<bool>("divider");
        QTest::newRow("divider") << true;
        QTest::newRow("none") << false;
    }
    void hairlineIsDrawn()
    {
        QFETCH(bool, divider);
        VantelTopBar bar(QString(), divider);
        bar.resize(200, 40);
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int covered = 0;
        for (int x = 100; x < 190; ++x)
            covered += qAlpha(image.pixel(x, 39)) > 0 ? 1 : 0;
        QCOMPARE(covered, divider ? 90 : 0);
        QCOMPARE(qAlpha(image.pixel(150, 38)), 0);
    }
};

QTEST_MAIN(KitTopBarTest)
#include "tst_KitTopBar.moc"
