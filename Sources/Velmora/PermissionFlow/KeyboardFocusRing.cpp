/*
 * Strokes a rounded outline within the given shape while the widget has focus, and restores the
 * painter's state so the caller can go on painting with its own settings.
 */
#include "KeyboardFocusRing.h"

#include "ShapePainter.h"
#include "VT.h"

#include <QPainter>
#include <QWidget>

namespace velmora::KeyboardFocusRing {

void paint(QPainter &painter, const QWidget &widget, const QRectF &shape, qreal radius, bool onLight)
{
    if (!widget.hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ShapePainter::strokeInside(painter, shape, radius, onLight ? VT::withOpacity(VT::primaryInk(), 0.7) : VT::white(0.62), 1.6);
    painter.restore();
}

} // namespace velmora::KeyboardFocusRing
