#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace velmora {

// The shapes of the kit: rounded rectangles and capsules, filled, or stroked inside their edge
// (the shape inset by half the line width), as every rim and border of the kit is drawn.
namespace ShapePainter {

QPainterPath roundedRect(const QRectF &rect, qreal radius);
qreal capsuleRadius(const QRectF &rect);

void fill(QPainter &painter, const QRectF &rect, qreal radius, const QBrush &brush);
void strokeInside(QPainter &painter, const QRectF &rect, qreal radius, const QBrush &brush, qreal width);

} // namespace ShapePainter
} // namespace velmora
