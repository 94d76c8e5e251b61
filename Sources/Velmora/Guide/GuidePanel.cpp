/*
 * Paints a rounded fill and an optional rim behind the widgets placed on it. The setters store a
 * value and ask for a repaint only when it differs, so a caller may set the same look again and
 * again.
 */
#include "GuidePanel.h"

#include "ShapePainter.h"

#include <QPainter>

namespace velmora {

GuidePanel::GuidePanel(qreal radius, QWidget *parent) : QWidget(parent), m_radius(radius)
{
}

void GuidePanel::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    update();
}

void GuidePanel::setFill(const QBrush &fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void GuidePanel::setBorder(const QBrush &border, qreal width)
{
    if (border == m_border && width == m_borderWidth)
        return;
    m_border = border;
    m_borderWidth = width;
    update();
}

void GuidePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect());
    // The capsule radius is worked out at each paint, so it follows the panel's size after a
    // resize.
    const qreal radius = m_radius < 0 ? ShapePainter::capsuleRadius(shape) : m_radius;
    ShapePainter::fill(painter, shape, radius, m_fill);
    if (m_borderWidth > 0)
        ShapePainter::strokeInside(painter, shape, radius, m_border, m_borderWidth);
}

} // namespace velmora
