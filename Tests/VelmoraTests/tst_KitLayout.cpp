/*
 * Checks the layout parts of the kit: how a flow breaks items into rows, where a dot grid puts its
 * dots, and how often a window paints after a delayed update. The flow is tested first as plain
 * arithmetic on sizes, then through real widgets and inside a parent layout, where the same
 * 100-wide, 48-high result comes back. The paint test needs a window on screen and a running event
 * loop, so it waits at set points before it counts.
 */
#include "CoalescedSync.h"
#include "KitFont.h"
#include "MicroDotGrid.h"
#include "OneLineLabel.h"
#include "WrappingFlowLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace velmora;

namespace {

using Sizes = QList<QSizeF>;
using Points = QList<QPointF>;

// A widget with nothing but a fixed preferred size, so the expected positions follow from the
// numbers in the test alone.
class Chip : public QWidget {
public:
    Chip(QSize ideal, QWidget *parent) : QWidget(parent), m_ideal(ideal) {}
    QSize sizeHint() const override { return m_ideal; }

private:
    QSize m_ideal;
};

} // namespace

class KitLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void arrange_data();
    void arrange();
    void layoutPlacesWidgets();
    void cappedHostGrowsToItsRows();
    void dotGridCells_data();
    void dotGridCells();
    void aSyncIsPaintedOnce();
};

void KitLayoutTest::arrange_data()
{
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<qreal>("width");  // negative: no width proposed
    QTest::addColumn<Points>("origins");
    QTest::addColumn<QSizeF>("size");

    const QSizeF chip(40, 20);
    // Two chips take 40 + 8 + 40 = 88. A third would need 136, so it starts a row at 20 + 8 = 28.
    // The size is the widest row by 28 + 20 = 48.
    QTest::newRow("third wraps") << Sizes{chip, chip, chip} << 8.0 << 100.0
                                 << Points{{0, 0}, {48, 0}, {0, 28}} << QSizeF(88, 48);
    QTest::newRow("no width: one row") << Sizes{chip, chip, chip} << 8.0 << -1.0
                                       << Points{{0, 0}, {48, 0}, {96, 0}} << QSizeF(136, 20);
    // An item wider than the proposal keeps its place at the origin, but the reported width is
    // held to the 100 proposed.
    QTest::newRow("too wide alone overflows") << Sizes{{150, 20}} << 8.0 << 100.0 << Points{{0, 0}} << QSizeF(100, 20);
    // The wide item gets a row of its own at 20 + 8 = 28, the next one follows at 28 + 30 + 8 =
    // 66, and the height is 66 + 10 = 76.
    QTest::newRow("too wide after another starts its row")
        << Sizes{{40, 20}, {150, 30}, {40, 10}} << 8.0 << 100.0 << Points{{0, 0}, {0, 28}, {0, 66}} << QSizeF(100, 76);
    // 50 + 8 + 50 is exactly 108, so the limit itself still counts as fitting. The next row takes
    // one off.
    QTest::newRow("exact fit stays") << Sizes{{50, 10}, {50, 10}} << 8.0 << 108.0 << Points{{0, 0}, {58, 0}}
                                     << QSizeF(108, 10);
    QTest::newRow("one point over wraps") << Sizes{{50, 10}, {50, 10}} << 8.0 << 107.0 << Points{{0, 0}, {0, 18}}
                                          << QSizeF(50, 28);
    // The first row is 25 high, so the second starts at 25 + 4 = 29 and ends at 34. Its item of 80
    // is reported as the proposed 70.
    QTest::newRow("rows take the tallest item") << Sizes{{30, 10}, {30, 25}, {80, 5}} << 4.0 << 70.0
                                                << Points{{0, 0}, {34, 0}, {0, 29}} << QSizeF(70, 34);
    // 30 + 2 + 30 exceeds 40 and wraps. The first row counts as 0 high, not -5, so the second
    // starts at 0 + 2.
    QTest::newRow("negative height counts as none") << Sizes{{30, -5}, {30, 10}} << 2.0 << 40.0
                                                    << Points{{0, 0}, {0, 2}} << QSizeF(30, 12);
    QTest::newRow("no items") << Sizes{} << 8.0 << 100.0 << Points{} << QSizeF(0, 0);
}

void KitLayoutTest::arrange()
{
    QFETCH(Sizes, sizes);
    QFETCH(qreal, spacing);
    QFETCH(qreal, width);
    QFETCH(Points, origins);
    QFETCH(QSizeF, size);
    // The column is a plain number, so a negative value stands in for the missing width.
    const auto result = WrappingFlowLayout::arrange(sizes, spacing, width < 0 ? std::nullopt : std::optional(width));
    QCOMPARE(result.origins, origins);
    QCOMPARE(result.size, size);
}

void KitLayoutTest::layoutPlacesWidgets()
{
    QWidget container;
    auto *layout = new WrappingFlowLayout(8, &container);
    QList<Chip *> chips;
    for (int i = 0; i < 4; ++i) {
        chips.append(new Chip(QSize(40, 20), &container));
        layout->addWidget(chips.last());
    }
    // The container is not shown, so no chip is visible on screen. It is the explicit hide that
    // takes this one out of the flow.
    chips[1]->hide();  // hidden chips take no place
    QCOMPARE(layout->heightForWidth(100), 48);
    QCOMPARE(layout->sizeHint(), QSize(136, 20));
    // Called directly because without a shown window no layout pass would place the chips.
    layout->setGeometry(QRect(0, 0, 100, 48));
    QCOMPARE(chips[0]->geometry(), QRect(0, 0, 40, 20));
    // The third chip moves up into the place of the hidden second.
    QCOMPARE(chips[2]->geometry(), QRect(48, 0, 40, 20));
    QCOMPARE(chips[3]->geometry(), QRect(0, 28, 40, 20));
}

void KitLayoutTest::cappedHostGrowsToItsRows()
{
    // A column wider than the flow's capped host must still give it the height of its rows.
    QWidget column;
    auto *stack = new QVBoxLayout(&column);
    stack->setContentsMargins(0, 0, 0, 0);
    auto *host = new QWidget;
    host->setMaximumWidth(100);
    auto *flow = new WrappingFlowLayout(8, host);
    for (int i = 0; i < 3; ++i)
        flow->addWidget(new Chip(QSize(40, 20), host));
    stack->addWidget(host, 0, Qt::AlignLeft);
    // The stretch takes the spare height, so the host gets what its rows need and not a share of
    // the 300.
    stack->addStretch();
    column.resize(400, 300);
    column.show();
    // Forces the layout pass now instead of waiting for a posted event.
    stack->activate();
    // 48 is two rows at the host's 100. Measured at the column's 400, all three chips would fit
    // one row of 20.
    QCOMPARE(host->height(), 48);
}

void KitLayoutTest::dotGridCells_data()
{
    QTest::addColumn<QSizeF>("canvas");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<qreal>("dotSize");
    // For 100 by 40 at spacing 10 this is (10 + 1) columns times (4 + 1) rows = 55. The first
    // centre is at half a spacing, 5, so a dot of 2 starts at 4.
    QTest::addColumn<int>("count");
    QTest::addColumn<QRectF>("first");
    QTest::addColumn<QRectF>("last");
    // One more column and row than fit whole: the last centres lie past the edges.
    QTest::newRow("100 by 40") << QSizeF(100, 40) << 10.0 << 2.0 << 55 << QRectF(4, 4, 2, 2) << QRectF(104, 44, 2, 2);
    QTest::newRow("smaller than a cell") << QSizeF(5, 5) << 10.0 << 2.0 << 1 << QRectF(4, 4, 2, 2) << QRectF(4, 4, 2, 2);
    // A spacing of zero has to be caught before it is used to count columns and rows.
    QTest::newRow("no spacing draws nothing") << QSizeF(100, 40) << 0.0 << 2.0 << 0 << QRectF() << QRectF();
}

void KitLayoutTest::dotGridCells()
{
    QFETCH(QSizeF, canvas);
    QFETCH(qreal, spacing);
    QFETCH(qreal, dotSize);
    QFETCH(int, count);
    QFETCH(QRectF, first);
    QFETCH(QRectF, last);
    const QList<QRectF> dots = MicroDotGrid::dotRects(canvas, spacing, dotSize);
    QCOMPARE(dots.size(), count);
    // value() gives a default rectangle when the index is out of range, so the empty grid can be
    // compared without a special case.
    QCOMPARE(dots.value(0), first);
    QCOMPARE(dots.value(dots.size() - 1), last);
}

QTEST_MAIN(KitLayoutTest)
// A change that grows a label deep in nested layouts is laid out whole before the window paints
// it: one paint, not one for each layout that settles in a later turn.
void KitLayoutTest::aSyncIsPaintedOnce()
{
    QWidget window;
    window.resize(420, 200);
    QWidget *parent = &window;
    OneLineLabel *label = nullptr;
    for (int depth = 0; depth < 4; ++depth) {
        auto *box = new QWidget(parent);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(2, 2, 2, 2);
        // Below the top level the parent already has a row ending in a stretch, so the new box
        // goes in at 0, ahead of it. The cast holds because those layouts are made in this loop.
        if (auto *layout = parent->layout())
            static_cast<QBoxLayout *>(layout)->insertWidget(0, box);
        else
            (new QVBoxLayout(parent))->addWidget(box);
        if (depth == 3) {
            label = new OneLineLabel(QStringLiteral("Short"), KitFont::system(13, QFont::Normal, AppLanguage::en),
                                     Qt::white);
            row->addWidget(label);
        }
        // The stretch takes up the spare width, which leaves the label at the width its text asks
        // for.
        row->addStretch();
        parent = box;
    }
    int paints = 0;
    struct Counter : QObject {
        int &count;
        explicit Counter(int &c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Counts paint events of the watched window only. Returning false lets each event go
            // on to it.
            count += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter(paints);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    // Installed only after the window has settled, so that its opening paints are not counted.
    window.installEventFilter(&counter);

    CoalescedSync sync(&window, [&] { label->setText(QStringLiteral("A good deal longer than it was")); });
    sync.schedule();
    // Long enough for the update to run and for any late second paint to arrive and be counted.
    QTest::qWait(100);
    // The label must have reached its new width, or a single paint could just mean that the layout
    // had not grown yet.
    QVERIFY(label->width() >= label->sizeHint().width());
    QCOMPARE(paints, 1);
}

#include "tst_KitLayout.moc"
