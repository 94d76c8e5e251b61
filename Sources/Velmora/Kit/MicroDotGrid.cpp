/*
 * Paints a regular grid of antialiased white dots over the widget. The setters store a value and
 * schedule a repaint only when it differs; paintEvent() then recomputes the dots from the current
 * size, so nothing needs refreshing after a resize.
 */
#include "MicroDotGrid.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

MicroDotGrid::MicroDotGrid(qreal spacing, qreal dotSize, qreal opacity, QWidget *parent)
    : QWidget(parent), m_spacing(spacing), m_dotSize(dotSize), m_opacity(opacity)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MicroDotGrid::setOpacity(qreal opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

void MicroDotGrid::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    update();
}

void MicroDotGrid::setDotSize(qreal dotSize)
{
    if (dotSize == m_dotSize)
        return;
    m_dotSize = dotSize;
    update();
}

QList<QRectF> MicroDotGrid::dotRects(QSizeF size, qreal spacing, qreal dotSize)
{
    QList<QRectF> dots;
    if (spacing <= 0 || size.width() < 0 || size.height() < 0)
        return dots;  // nothing sensible to draw
    // The cast drops the fraction and the loops include the upper bound: width 100 at spacing 12
    // gives 8, so 9 columns, the last starting at 96 and cut by the edge.
    const int columns = int(size.width() / spacing);
    const int rows = int(size.height() / spacing);
    // Centres the dot in its cell: spacing 12 and dot size 2 leave 5 before it.
    const qreal inset = spacing / 2 - dotSize / 2;
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c)
            dots.append(QRectF(c * spacing + inset, r * spacing + inset, dotSize, dotSize));
    }
    return dots;
}

void MicroDotGrid::paintEvent(QPaintEvent *)
{
    QPainterPath path;
    for (const QRectF &dot : dotRects(size(), m_spacing, m_dotSize))
        path.addEllipse(dot);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    painter.fillPath(path, Qt::white);
}

} // namespace velmora
