#pragma once

#include <QtGlobal>

namespace velmora {

// The columns of an adaptive grid: as many as fit at their minimum width with the spacing
// between them (at least one), each then as wide as the room allows up to its maximum; a grid
// narrower than its room is centred in it.
struct AdaptiveGridColumns {
    int count = 1;
    qreal itemWidth = 0;
    qreal leading = 0;  // from the room's left edge to the first column

    static AdaptiveGridColumns fit(qreal width, qreal minimum, qreal maximum, qreal spacing);

    // The left edge of a column and the top edge of a row of items `itemHeight` tall.
    qreal x(int column, qreal spacing) const { return leading + column * (itemWidth + spacing); }
    static qreal y(int row, qreal itemHeight, qreal rowSpacing) { return row * (itemHeight + rowSpacing); }
    // The height of `items` items in rows of `count`.
    qreal height(qsizetype items, qreal itemHeight, qreal rowSpacing) const;

    bool operator==(const AdaptiveGridColumns &) const = default;
};

} // namespace velmora
