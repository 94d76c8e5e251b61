#include "ShapePainter.h"

#include <QPainter>
#include <QPen>

namespace velmora::ShapePainter {

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    const qreal r = qBound<qreal>(0, radius, qMin(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, r, r);
    return path;
}

qreal capsuleRadius(const QRectF &rect)
{
    return qMin(rect.width(), rect.height()) / 2;
}

namespace {
// A layer faded out entirely leaves the pixels as they are, though the painter would still
// rasterise it: cards paint their locked and dragged looks over each other at changing opacities.
bool showsNothing(const QPainter &painter)
{
    return painter.opacity() <= 0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}
} // namespace

void fill(QPainter &painter, const QRectF &rect, qreal radius, const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush || showsNothing(painter))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(roundedRect(rect, radius));
    painter.restore();
}

void strokeInside(QPainter &painter, const QRectF &rect, qreal radius, const QBrush &brush, qreal width)
{
    if (width <= 0 || brush.style() == Qt::NoBrush || showsNothing(painter))
        return;
    const qreal half = width / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(brush, width));
    painter.drawPath(roundedRect(rect.adjusted(half, half, -half, -half), qMax<qreal>(0, radius - half)));
    painter.restore();
}

} // namespace velmora::ShapePainter
