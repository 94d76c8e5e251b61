#pragma once

#include <QRectF>
#include <optional>

namespace velmora {

// Where the progress track's segments lie: equal cells side by side, the drag steps first and,
// when there are both kinds, a gap before the first trigger step. Painting, hit testing, the
// focus of a segment and the current-step pill all use this one geometry, so a click always
// goes to the segment drawn under it.
class SegmentTrackGeometry {
public:
    static constexpr qreal defaultDividerWidth = 10;
    // Each bar sits in its cell with this margin left and right; the margin belongs to the cell.
    static constexpr qreal barInset = 2;

    SegmentTrackGeometry(int count, int dragCount, qreal width, qreal dividerWidth = defaultDividerWidth);

    int count() const { return m_count; }
    int dragCount() const { return m_dragCount; }
    bool hasDivider() const { return m_dragCount > 0 && m_dragCount < m_count; }
    // The width of one cell; 0 when nothing can be laid out (no segments, no width).
    qreal segmentWidth() const;

    QRectF cellRect(int index, qreal height) const;
    // The bar of a segment, `barHeight` high and centred on `centreY`.
    QRectF barRect(int index, qreal centreY, qreal barHeight) const;
    QRectF dividerRect(qreal height) const;

    // The segment under x: the left half of the divider belongs to the last drag step, the right
    // half to the first trigger step; x before the track or past it gives the nearest end segment.
    // None without segments, without a usable width, or for an x that is not a number.
    std::optional<int> segmentIndex(qreal x) const;

private:
    qreal cellLeft(int index) const;

    int m_count;
    int m_dragCount;
    qreal m_width;
    qreal m_dividerWidth;
};

} // namespace velmora
