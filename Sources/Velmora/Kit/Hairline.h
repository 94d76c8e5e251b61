#pragma once

#include <QRectF>

class QPainter;

namespace velmora {

// The 0.5-point divider of the bars, in the hairline colour. Half a pixel at one pixel per point:
// drawn antialiased, or it would round away to nothing on most rows.
namespace Hairline {

constexpr qreal thickness = 0.5;
void paint(QPainter &painter, const QRectF &line);

} // namespace Hairline
} // namespace velmora
