#include "DropShadow.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace velmora::DropShadow {

void apply(QWidget *widget, const QColor &color, qreal radius, QPointF offset)
{
    auto *effect = qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect());
    if (radius <= 0) {
        if (effect)
            widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsDropShadowEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    // The effect's blur radius spans about twice a Gaussian radius.
    effect->setBlurRadius(radius * 2);
    effect->setColor(color);
    effect->setOffset(offset);
}

} // namespace velmora::DropShadow
