/*
 * Lays out the track from four stored numbers and turns a pointer x back into a segment.
 * segmentWidth() is the base: the cell, bar and divider rectangles and segmentIndex() derive from
 * it, so a change there moves painting and hit testing together.
 */
#include "SegmentTrackGeometry.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// ⌊value⌋ limited to [low, high] while still a real number, so that huge and infinite quotients
// never reach the integer conversion.
int flooredWithin(qreal value, int low, int high)
{
    return int(std::clamp(std::floor(value), qreal(low), qreal(high)));
}

} // namespace

SegmentTrackGeometry::SegmentTrackGeometry(int count, int dragCount, qreal width, qreal dividerWidth)
    : m_count(std::max(count, 0)), m_dragCount(dragCount), m_width(width), m_dividerWidth(dividerWidth)
{
}

qreal SegmentTrackGeometry::segmentWidth() const
{
    // A result of 0, here or below, is what segmentIndex() reads as nothing to hit.
    if (m_count == 0 || !std::isfinite(m_width) || m_width <= 0)
        return 0;
    const qreal free = hasDivider() ? m_width - m_dividerWidth : m_width;
    const qreal width = free / m_count;
    return std::isfinite(width) && width > 0 ? width : 0;
}

qreal SegmentTrackGeometry::cellLeft(int index) const
{
    const qreal left = index * segmentWidth();
    // With 5 segments, 2 of them drag, width 110 and divider 10, cells are 20 wide and start at 0,
    // 20, 50, 70 and 90.
    return hasDivider() && index >= m_dragCount ? left + m_dividerWidth : left;
}

QRectF SegmentTrackGeometry::cellRect(int index, qreal height) const
{
    return QRectF(cellLeft(index), 0, segmentWidth(), height);
}

QRectF SegmentTrackGeometry::barRect(int index, qreal centreY, qreal barHeight) const
{
    const QRectF cell = cellRect(index, 0);
    const qreal width = std::max<qreal>(cell.width() - 2 * barInset, 0);
    return QRectF(cell.left() + barInset, centreY - barHeight / 2, width, barHeight);
}

QRectF SegmentTrackGeometry::dividerRect(qreal height) const
{
    if (!hasDivider())
        return {};
    return QRectF(m_dragCount * segmentWidth(), 0, m_dividerWidth, height);
}

std::optional<int> SegmentTrackGeometry::segmentIndex(qreal x) const
{
    const qreal s = segmentWidth();
    if (s <= 0 || std::isnan(x))
        return std::nullopt;
    if (!hasDivider())
        return flooredWithin(x / s, 0, m_count - 1);
    const qreal d = m_dragCount;
    // In that example the boundary is 45: x 43 floors to 2 and is limited to 1, while x 47 lies
    // before 50, so max() makes it count as 50 and it gives 2.
    if (x < d * s + m_dividerWidth / 2)
        return flooredWithin(x / s, 0, m_dragCount - 1);
    const qreal triggerStart = d * s + m_dividerWidth;
    return flooredWithin(m_dragCount + std::max<qreal>(0, x - triggerStart) / s, m_dragCount, m_count - 1);
}

} // namespace velmora
