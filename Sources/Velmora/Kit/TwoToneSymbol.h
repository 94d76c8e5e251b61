#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace velmora {

// A filled symbol drawn in two colours: its mark (the check of "checkmark.circle.fill", of
// "checkmark.shield.fill") in `mark`, the shape around it in `shape`. The icons are one colour with
// the mark cut out, so a disc of the mark's colour behind the mark fills it (inside the shape's
// outline: the circle's middle, the upper middle of the shield), whatever lies beneath.
namespace TwoToneSymbol {

void paint(QPainter &painter, const QRectF &rect, const QString &symbol, const QColor &shape, const QColor &mark);

} // namespace TwoToneSymbol
} // namespace velmora
