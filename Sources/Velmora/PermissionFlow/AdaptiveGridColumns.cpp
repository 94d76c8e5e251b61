/*
 * Turns a width into a column count, item width and centring margin, from which `height` works out
 * the rows, with one column as the floor.
 */
#include "AdaptiveGridColumns.h"

#include <algorithm>
#include <cmath>

namespace velmora {

AdaptiveGridColumns AdaptiveGridColumns::fit(qreal width, qreal minimum, qreal maximum, qreal spacing)
{
    AdaptiveGridColumns columns;
    const qreal room = std::isfinite(width) ? std::max<qreal>(0, width) : 0;
    // Width 500, minimum 120, maximum 150, spacing 10: 510 / 130 gives 3 columns, a share of 160
    // capped at 150, and (500 - 470) / 2 = 15 leading.
    columns.count = std::max(1, int(std::floor((room + spacing) / (minimum + spacing))));
    const qreal share = (room - spacing * (columns.count - 1)) / columns.count;
    columns.itemWidth = std::clamp(share, std::min(minimum, room), maximum);
    const qreal used = columns.itemWidth * columns.count + spacing * (columns.count - 1);
    columns.leading = std::max<qreal>(0, (room - used) / 2);
    return columns;
}

qreal AdaptiveGridColumns::height(qsizetype items, qreal itemHeight, qreal rowSpacing) const
{
    if (items <= 0)
        return 0;
    const qsizetype rows = (items + count - 1) / count;
    return rows * itemHeight + (rows - 1) * rowSpacing;
}

} // namespace velmora
