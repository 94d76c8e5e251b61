#pragma once

#include <QColor>
#include <QList>
#include <QRectF>

class QPainter;

namespace velmora {

// The floating chrome of the toast, the banner and the drop overlay's label: a capsule filled with
// the floating-chrome colour and rimmed inside its edge with a top-to-bottom white gradient.
namespace FloatingCapsule {
QList<QColor> noticeRim();   // the toast's and the banner's rim
QList<QColor> overlayRim();  // the drop overlay label's brighter rim
void paint(QPainter &painter, const QRectF &rect, const QList<QColor> &rim, qreal rimWidth);
} // namespace FloatingCapsule

} // namespace velmora
