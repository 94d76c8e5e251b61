#pragma once

#include <QRectF>

class QPainter;
class QWidget;

namespace velmora {

// The ring a control of the by-permission screens draws around itself while it has the keyboard
// focus (Tab only: a click never focuses them), inside its own rectangle.
namespace KeyboardFocusRing {

// `onLight`: the control is light (the platinum button), so the ring is dark.
void paint(QPainter &painter, const QWidget &widget, const QRectF &shape, qreal radius, bool onLight = false);

} // namespace KeyboardFocusRing
} // namespace velmora
