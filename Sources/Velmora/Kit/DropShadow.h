#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

class QWidget;

namespace velmora {

// A soft shadow under a whole widget (it may extend past the widget's edges). A radius of 0 or
// less removes it.
namespace DropShadow {

void apply(QWidget *widget, const QColor &color, qreal radius, QPointF offset);
bool has(const QWidget *widget);
// The widget's outline changed while its size did not (it shows another picture): its shadow
// follows. Nothing happens to a widget without a shadow.
void outlineChanged(QWidget *widget);

// The same soft shadow as a picture, for a view that paints it itself (an effect inside another
// effect is not drawn reliably): `source`'s shape in `color`, blurred by about `radius` points,
// with `radius` points of room added on every side. Same pixel ratio as `source`.
QImage image(const QImage &source, const QColor &color, qreal radius);

} // namespace DropShadow
} // namespace velmora
