/*
 * Paints a small grid of dots centred in the widget, with the size hint and the painting both
 * taken from gripSize() so that they agree. Mouse events pass through it, so a press on the grip
 * reaches what lies beneath.
 */
#include "DragGripDots.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr int rows = 3;
constexpr int columns = 2;
} // namespace

DragGripDots::DragGripDots(QColor color, qreal dotSize, qreal spacing, QWidget *parent)
    : QWidget(parent), m_color(color), m_dotSize(dotSize), m_spacing(spacing)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DragGripDots::setColor(const QColor &color)
{
    m_color = color;
    // Colour does not affect the size, so a repaint is enough; the two size setters must also tell
    // the layout.
    update();
}

void DragGripDots::setDotSize(qreal dotSize)
{
    m_dotSize = dotSize;
    updateGeometry();
    update();
}

void DragGripDots::setSpacing(qreal spacing)
{
    m_spacing = spacing;
    updateGeometry();
    update();
}

QSizeF DragGripDots::gripSize() const
{
    // Gaps lie only between dots: size 3 with spacing 2 gives 8 wide and 13 high.
    return QSizeF(columns * m_dotSize + (columns - 1) * m_spacing, rows * m_dotSize + (rows - 1) * m_spacing);
}

QSize DragGripDots::sizeHint() const
{
    const QSizeF grip = gripSize();
    return QSize(qCeil(grip.width()), qCeil(grip.height()));
}

void DragGripDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    const QSizeF grip = gripSize();
    const QPointF origin((width() - grip.width()) / 2, (height() - grip.height()) / 2);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QPointF corner = origin + QPointF(c * (m_dotSize + m_spacing), r * (m_dotSize + m_spacing));
            painter.drawEllipse(QRectF(corner, QSizeF(m_dotSize, m_dotSize)));
        }
    }
}

} // namespace velmora
