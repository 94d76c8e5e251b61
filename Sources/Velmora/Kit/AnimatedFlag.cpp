/*
 * Eases a number between 0 and 1 when a boolean changes. The animation only supplies linear time;
 * step shapes it with the motion's curve.
 */
#include "AnimatedFlag.h"

#include <QVariantAnimation>
#include <QWidget>

namespace velmora {

AnimatedFlag::AnimatedFlag(QWidget *owner, Motion motion, bool initial)
    : QObject(owner), m_owner(owner), m_motion(std::move(motion)), m_on(initial), m_value(initial ? 1 : 0),
      m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &time) { step(time.toReal()); });
}

void AnimatedFlag::set(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    m_animation->stop();
    // Starting from the present value avoids a jump on reversal: switched off at 0.4, it runs from
    // 0.4 to 0.
    m_from = m_value;
    const int ms = int(m_motion.seconds * 1000);
    // Nothing to watch while hidden: jump to the end.
    if (ms <= 0 || !m_owner || !m_owner->isVisible()) {
        step(1);
        return;
    }
    m_animation->setDuration(ms);
    m_animation->start();
}

void AnimatedFlag::step(qreal timeFraction)
{
    const qreal target = m_on ? 1 : 0;
    // The last step takes the target itself, so the value ends at exactly 0 or 1.
    const qreal next = timeFraction >= 1 ? target : m_from + (target - m_from) * m_motion.progress(timeFraction);
    if (next == m_value)
        return;
    m_value = next;
    emit valueChanged(m_value);
    if (m_owner)
        m_owner->update();
}

} // namespace velmora
