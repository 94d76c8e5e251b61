#include "FloatingCapsule.h"

#include "ShapePainter.h"
#include "VT.h"

#include <QPainter>

namespace velmora::FloatingCapsule {

QList<QColor> noticeRim()
{
    return {VT::white(0.15), VT::white(0.07), VT::white(0.035)};
}

QList<QColor> overlayRim()
{
    return {VT::white(0.24), VT::white(0.11), VT::white(0.06)};
}

void paint(QPainter &painter, const QRectF &rect, const QList<QColor> &rim, qreal rimWidth)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = ShapePainter::capsuleRadius(rect);
    ShapePainter::fill(painter, rect, radius, VT::floatingChrome());
    ShapePainter::strokeInside(painter, rect, radius, VT::verticalGradient(rim), rimWidth);
}

} // namespace velmora::FloatingCapsule
