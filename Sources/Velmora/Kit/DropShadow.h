#pragma once

#include <QColor>
#include <QPointF>

class QWidget;

namespace velmora {

// A soft shadow under a whole widget (it may extend past the widget's edges). A radius of 0 or
// less removes it.
namespace DropShadow {

void apply(QWidget *widget, const QColor &color, qreal radius, QPointF offset);

} // namespace DropShadow
} // namespace velmora
