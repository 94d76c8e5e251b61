#include "DarkGlassBackdrop.h"

#include <QPainter>

namespace velmora {

DarkGlassBackdrop::DarkGlassBackdrop(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It covers its rect with one colour: the window's own background need not be painted under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
