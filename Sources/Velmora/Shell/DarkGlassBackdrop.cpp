#include "DarkGlassBackdrop.h"

#include <QPainter>

namespace velmora {

DarkGlassBackdrop::DarkGlassBackdrop(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor DarkGlassBackdrop::baseColor()
{
    return QColor::fromRgbF(0.048f, 0.05f, 0.056f);
}

void DarkGlassBackdrop::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), baseColor());
}

} // namespace velmora
