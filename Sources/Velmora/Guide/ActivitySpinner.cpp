/*
 * Draws a faint ring with a brighter quarter arc that goes round once every 900 ms. The animation
 * runs only between the show and hide events, and its ticks just ask for a repaint, which reads
 * the angle back.
 */
#include "ActivitySpinner.h"

#include "VT.h"

#include <QPainter>
#include <QVariantAnimation>

namespace velmora {

ActivitySpinner::ActivitySpinner(QWidget *parent) : QWidget(parent), m_turn(new QVariantAnimation(this))
{
    setFixedSize(sizeHint());
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(900);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void ActivitySpinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_turn->start();
}

void ActivitySpinner::hideEvent(QHideEvent *event)
{
    m_turn->stop();
    QWidget::hideEvent(event);
}

void ActivitySpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(VT::white(0.12), 2.2));
    painter.drawEllipse(ring);
    painter.setPen(QPen(VT::textSecondary(), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock, so the minus
    // sign turns the arc clockwise: 90 degrees gives -1440, six o'clock.
    const int start = int(-m_turn->currentValue().toReal() * 16);
    painter.drawArc(ring, start, 90 * 16);
}

} // namespace velmora
