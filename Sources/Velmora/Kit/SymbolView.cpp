/*
 * Holds a symbol's name, size, colour and angle, and hands them to SymbolIcon::paint on each
 * repaint. A setter given the value already held does nothing; otherwise it schedules a repaint.
 * Only setPoints also notifies the layout, since sizeHint depends on the size in points alone.
 */
#include "SymbolView.h"

#include "SymbolIcon.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

SymbolView::SymbolView(const QString &symbol, qreal points, const QColor &color, QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_points(points), m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Clicks and hover go to the widget underneath, such as a button this view decorates.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void SymbolView::setPoints(qreal points)
{
    if (points == m_points)
        return;
    m_points = points;
    updateGeometry();
    update();
}

void SymbolView::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void SymbolView::setRotation(qreal degrees)
{
    if (degrees == m_rotation)
        return;
    m_rotation = degrees;
    update();
}

QSize SymbolView::sizeHint() const
{
    const int edge = qCeil(m_points);
    return QSize(edge, edge);
}

void SymbolView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The box is centred on the origin, so after the translation the rotation turns the symbol
    // about the widget's centre and not about its corner.
    const QRectF box(-m_points / 2, -m_points / 2, m_points, m_points);
    painter.translate(QRectF(rect()).center());
    painter.rotate(m_rotation);
    SymbolIcon::paint(painter, box, m_symbol, m_color);
}

} // namespace velmora
