/*
 * Lays its child widgets out in equal columns and draws the lines between them on one rounded
 * panel. The static rows() cuts the item indices into rows, and rowHeights() takes the height of
 * each row from the size hints of its cells. layoutCells() and paintEvent() both build on these
 * heights and repeat the same column arithmetic, so a change to one must be made in the other or
 * the lines drift off the gaps. New cells, a new column count and a resize each lead back to
 * layoutCells().
 */
#include "HairlineBentoGrid.h"

#include "DropShadow.h"
#include "ShapePainter.h"
#include "VT.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr qreal cornerRadius = 16;
constexpr int hairline = 1;  // the 0.5-point line on its own pixel
} // namespace

HairlineBentoGrid::HairlineBentoGrid(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    DropShadow::apply(this, VT::black(0.22), 14, QPointF(0, 6));
}

// Five items in three columns give {0, 1, 2} and {3, 4, absent}: start steps by the column count,
// and an index at or past itemCount becomes an absent entry.
QList<QList<std::optional<qsizetype>>> HairlineBentoGrid::rows(qsizetype itemCount, int columns)
{
    QList<QList<std::optional<qsizetype>>> result;
    if (columns < 1 || itemCount <= 0)
        return result;
    for (qsizetype start = 0; start < itemCount; start += columns) {
        QList<std::optional<qsizetype>> row;
        for (int column = 0; column < columns; ++column) {
            const qsizetype index = start + column;
            row.append(index < itemCount ? std::optional<qsizetype>(index) : std::nullopt);
        }
        result.append(row);
    }
    return result;
}

void HairlineBentoGrid::setCells(const QList<QWidget *> &cells)
{
    // Compares with the old list, so it must run before m_cells is replaced. A cell present in
    // both lists stays visible.
    for (QWidget *old : std::as_const(m_cells)) {
        if (!cells.contains(old))
            old->hide();
    }
    m_cells = cells;
    for (QWidget *cell : cells) {
        if (cell->parentWidget() != this)
            cell->setParent(this);
    }
    updateGeometry();
    layoutCells();
}

void HairlineBentoGrid::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    updateGeometry();
    layoutCells();
}

QList<int> HairlineBentoGrid::rowHeights() const
{
    QList<int> heights;
    for (const auto &row : rows(m_cells.size(), m_columns)) {
        int height = 0;
        for (const auto &entry : row) {
            if (entry)
                height = qMax(height, m_cells.at(*entry)->sizeHint().height());
        }
        heights.append(height);
    }
    return heights;
}

// The width plays no part, since the cells' size hints alone set the heights. Three rows of 112
// give 336 plus two hairlines, 338; with no rows qMax keeps the line count from going negative.
int HairlineBentoGrid::heightForWidth(int) const
{
    const QList<int> heights = rowHeights();
    int total = 0;
    for (int height : heights)
        total += height;
    return total + hairline * qMax(0, int(heights.size()) - 1);
}

QSize HairlineBentoGrid::sizeHint() const
{
    return QSize(600, heightForWidth(600));
}

QSize HairlineBentoGrid::minimumSizeHint() const
{
    return QSize(m_columns * 60, heightForWidth(0));
}

QPainterPath HairlineBentoGrid::panelShape() const
{
    return ShapePainter::roundedRect(rect(), cornerRadius);
}

void HairlineBentoGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void HairlineBentoGrid::layoutCells()
{
    const QList<int> heights = rowHeights();
    const auto table = rows(m_cells.size(), m_columns);
    const qreal cellWidth = m_columns > 0 ? qreal(width() - hairline * (m_columns - 1)) / m_columns : 0;
    int y = 0;
    for (qsizetype r = 0; r < table.size(); ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const auto &entry = table.at(r).at(c);
            if (!entry)
                continue;
            // Both edges are rounded from the exact position, so rounding errors don't add up and
            // the gap stays one pixel. At width 300 with three columns a cell is 99.33 wide, and
            // the cells span 0 to 99, 100 to 200 and 201 to 300.
            const int left = int(std::round(c * (cellWidth + hairline)));
            const int right = int(std::round(c * (cellWidth + hairline) + cellWidth));
            QWidget *cell = m_cells.at(*entry);
            cell->setGeometry(left, y, right - left, heights.at(r));
            // Needed for cells just taken in, because setParent() hides a widget, and for cells
            // hidden by an earlier setCells().
            cell->show();
        }
        y += heights.at(r) + hairline;
    }
    update();
}

void HairlineBentoGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = rect();
    ShapePainter::fill(painter, panel, cornerRadius, VT::surfaceGradient(false));
    painter.save();
    // Keeps the lines inside the rounded corners. The clip is dropped by restore() before the rim
    // is stroked.
    painter.setClipPath(panelShape());
    const QList<int> heights = rowHeights();
    const qreal cellWidth = m_columns > 0 ? qreal(width() - hairline * (m_columns - 1)) / m_columns : 0;
    int y = 0;
    for (qsizetype r = 0; r < heights.size(); ++r) {
        if (r > 0) {
            painter.fillRect(QRectF(0, y - hairline, width(), hairline), VT::hairline());
        }
        // Runs over the columns, not the cells, so the lines continue through the empty places of
        // the last row.
        for (int c = 1; c < m_columns; ++c) {
            const qreal x = std::round(c * (cellWidth + hairline)) - hairline;
            painter.fillRect(QRectF(x, y, hairline, heights.at(r)), VT::hairline());
        }
        y += heights.at(r) + hairline;
    }
    painter.restore();
    ShapePainter::strokeInside(painter, panel, cornerRadius, VT::specularRim(false), 0.8);
}

} // namespace velmora
