#pragma once

#include <QPixmap>
#include <QWidget>

namespace velmora {

// A widget's picture, with its children, on a clear ground: unlike QWidget::grab() it leaves out
// the palette's window colour, so a picture of transparent content keeps its own outline (a fade
// over the bar it sits on, the shape a shadow is cast from).
inline QPixmap widgetPicture(QWidget *widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    QPixmap picture(widget->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

} // namespace velmora
