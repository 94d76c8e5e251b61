/*
 * Cross-fades two texts that slide by one widget height. roll() keeps the outgoing text, sets the
 * new one and restarts the animation, whose ticks move m_progress along the motion's curve. At
 * progress 1 painting goes back to OneLineLabel, so the rolling code runs only in between.
 */
#include "RollingTextLabel.h"

#include "TextPainter.h"

#include <QPainter>
#include <QVariantAnimation>

namespace velmora {

RollingTextLabel::RollingTextLabel(const QColor &color, Motion motion, QWidget *parent)
    : OneLineLabel({}, QFont(), color, parent), m_motion(std::move(motion)), m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &time) {
        m_progress = m_motion.progress(time.toReal());
        update();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        // Set exactly, so plain painting resumes even if the curve ends just short of 1.
        m_progress = 1;
        update();
    });
}

void RollingTextLabel::roll(const QString &text, bool countingDown)
{
    if (text == this->text())
        return;
    m_countingDown = countingDown;
    // Taken before setText() replaces it. If a roll is interrupted, its incoming text becomes the
    // outgoing one.
    m_previous = this->text();
    setText(text);
    m_animation->stop();
    const int ms = int(m_motion.seconds * 1000);
    // With no duration, no visible widget or no old text there is nothing to roll.
    if (ms <= 0 || !isVisible() || m_previous.isEmpty()) {
        m_progress = 1;
        return;
    }
    m_progress = 0;
    m_animation->setDuration(ms);
    m_animation->start();
}

bool RollingTextLabel::isRolling() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void RollingTextLabel::paintEvent(QPaintEvent *event)
{
    if (m_progress >= 1) {
        OneLineLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setClipRect(rect());
    const qreal p = std::clamp(m_progress, 0.0, 1.0);
    // Counting up, the old text leaves upwards and the new one comes from below; down, the reverse.
    const qreal travel = height() * (m_countingDown ? 1 : -1);
    // Counting up at height 20 and p 0.25, the old text is 5 above its place at opacity 0.75, the
    // new one 15 below at 0.25.
    painter.setOpacity(1 - p);
    TextPainter::line(painter, QRectF(rect()).translated(0, travel * p), m_previous, textFont(), color(), alignment());
    painter.setOpacity(p);
    TextPainter::line(painter, QRectF(rect()).translated(0, -travel * (1 - p)), text(), textFont(), color(), alignment());
}

} // namespace velmora
