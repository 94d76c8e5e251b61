/*
 * Paints the badge around its centre from one animated value, which setEntered drives towards
 * shown or hidden. The value sets both opacity and scale, so fading and growing stay in step.
 */
#include "CompletionSuccessBadge.h"

#include "AnimatedFlag.h"
#include "Blend.h"
#include "SymbolIcon.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QPainter>

namespace velmora {

CompletionSuccessBadge::CompletionSuccessBadge(QWidget *parent)
    : QWidget(parent), m_entered(new AnimatedFlag(this, Motion::spring(Spring{0.48, 0.78, 0})))
{
    setFixedSize(sizeHint());
}

void CompletionSuccessBadge::setEntered(bool entered, bool animate)
{
    // The motion is chosen before the flag changes, so that this change already uses it.
    m_entered->setMotion(animate ? Motion::spring(Spring{0.48, 0.78, 0}) : Motion::immediate());
    m_entered->set(entered);
}

bool CompletionSuccessBadge::isEntered() const
{
    return m_entered->isOn();
}

void CompletionSuccessBadge::paintEvent(QPaintEvent *)
{
    const qreal entered = m_entered->value();  // the spring's overshoot makes it pop
    // Opacity is clamped to 0 to 1, while the scale takes the raw value: 0.5 gives half opacity at
    // scale 0.8.
    const qreal opacity = unitInterval(entered);
    if (opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    const qreal scale = Blend::mix(0.6, 1.0, entered);
    painter.scale(scale, scale);
    painter.setPen(QPen(VT::withOpacity(VT::emerald(), 0.28), 1.5));
    painter.setBrush(VT::withOpacity(VT::emerald(), 0.1));
    // With its pen the ring reaches 40.75 from the centre, inside the 42 that the widget of 84
    // offers, so there is a little room for the overshoot.
    painter.drawEllipse(QPointF(0, 0), 40, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VT::emerald());
    painter.drawEllipse(QPointF(0, 0), 27, 27);
    SymbolIcon::paint(painter, QRectF(-17, -17, 34, 34), QStringLiteral("checkmark.circle.fill"), VT::primaryInk());
}

} // namespace velmora
