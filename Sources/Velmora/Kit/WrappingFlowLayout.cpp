/*
 * Places items in wrapping rows. arrange() does the arithmetic on plain sizes, and the size hint,
 * the height for a width and the final geometry all go through it, so the height asked for agrees
 * with the rows later placed. Items that report themselves empty are filtered out first.
 */
#include "WrappingFlowLayout.h"

#include <QWidget>
#include <QtMath>

namespace velmora {

WrappingFlowLayout::WrappingFlowLayout(qreal spacing, QWidget *parent) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

WrappingFlowLayout::~WrappingFlowLayout()
{
    // The layout owns its items, so each one is taken out of the list and deleted until takeAt()
    // returns null.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

WrappingFlowLayout::Arrangement WrappingFlowLayout::arrange(const QList<QSizeF> &sizes, qreal spacing,
                                                            std::optional<qreal> width)
{
    // With spacing 6 and width 100, items of 40x20, 50x24 and 30x20 go to (0, 0), (46, 0) and (0,
    // 30): the third would end at 132, so it wraps below the 24-high row. The total size is 96x50.
    Arrangement result;
    qreal x = 0;
    qreal y = 0;
    qreal rowHeight = 0;
    qreal widest = 0;
    for (const QSizeF &size : sizes) {
        const qreal w = size.width();
        const qreal h = qMax<qreal>(0, size.height());
        // The x > 0 test keeps an item that is too wide from wrapping out of a row it has just
        // started, which would leave an empty row above it.
        if (width && x > 0 && x + w > *width) {
            y += rowHeight + spacing;
            rowHeight = 0;
            x = 0;
        }
        result.origins.append(QPointF(x, y));
        rowHeight = qMax(rowHeight, h);
        // Measured before the spacing is added, so the gap after the last item does not count.
        widest = qMax(widest, x + w);
        x += w + spacing;
    }
    result.size = QSizeF(width ? qMin(widest, *width) : widest, y + rowHeight);
    return result;
}

void WrappingFlowLayout::setFlowSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    invalidate();
}

void WrappingFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

int WrappingFlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *WrappingFlowLayout::itemAt(int index) const
{
    // Gives null when the index is out of range, which is how Qt's layout code finds the end of
    // the items.
    return m_items.value(index, nullptr);
}

QLayoutItem *WrappingFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // Ownership of the item passes to the caller.
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations WrappingFlowLayout::expandingDirections() const
{
    return {};
}

QList<QLayoutItem *> WrappingFlowLayout::shownItems() const
{
    QList<QLayoutItem *> shown;
    for (QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            shown.append(item);
    }
    return shown;
}

QList<QSizeF> WrappingFlowLayout::idealSizes(const QList<QLayoutItem *> &items) const
{
    QList<QSizeF> sizes;
    for (const QLayoutItem *item : items)
        sizes.append(QSizeF(item->sizeHint()));
    return sizes;
}

QSize WrappingFlowLayout::withMargins(QSizeF content) const
{
    const QMargins margins = contentsMargins();
    return QSize(qCeil(content.width()) + margins.left() + margins.right(),
                 qCeil(content.height()) + margins.top() + margins.bottom());
}

int WrappingFlowLayout::heightForWidth(int width) const
{
    // Box layouts ask with their own width, even for a host that is capped narrower.
    if (const QWidget *host = parentWidget(); host && host->layout() == this)
        width = qMin(width, host->maximumWidth());
    const QMargins margins = contentsMargins();
    // Items wrap inside the margins, so these are taken off before arranging and added back by
    // withMargins().
    const qreal inner = width - margins.left() - margins.right();
    return withMargins(arrange(idealSizes(shownItems()), m_spacing, inner).size).height();
}

QSize WrappingFlowLayout::sizeHint() const
{
    // Without a width nothing wraps, so the preferred size is a single row.
    return withMargins(arrange(idealSizes(shownItems()), m_spacing, std::nullopt).size);
}

QSize WrappingFlowLayout::minimumSize() const
{
    // Never narrower than the widest item, so one item per row always fits.
    qreal widest = 0;
    qreal tallest = 0;
    for (const QSizeF &size : idealSizes(shownItems())) {
        widest = qMax(widest, size.width());
        tallest = qMax(tallest, size.height());
    }
    // The height covers one row only; the room for further rows comes from heightForWidth().
    return withMargins(QSizeF(widest, tallest));
}

void WrappingFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const QList<QLayoutItem *> items = shownItems();
    // Measured from the filtered list, so items, sizes and origins share the same index.
    const QList<QSizeF> sizes = idealSizes(items);
    const Arrangement arrangement = arrange(sizes, m_spacing, qreal(inner.width()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QPointF origin = arrangement.origins[i] + QPointF(inner.topLeft());
        items[i]->setGeometry(QRect(QPoint(qRound(origin.x()), qRound(origin.y())), sizes[i].toSize()));
    }
}

} // namespace velmora
