#pragma once

#include "Motion.h"

#include <QObject>
#include <QPointer>

class QVariantAnimation;
class QWidget;

namespace velmora {

// A boolean view state (hovering, pressed, copied, pinned) whose look eases between off (0)
// and on (1). Each step repaints the owner widget.
class AnimatedFlag : public QObject {
    Q_OBJECT
public:
    AnimatedFlag(QWidget *owner, Motion motion, bool initial = false);

    bool isOn() const { return m_on; }
    qreal value() const { return m_value; }
    void set(bool on);
    void setMotion(Motion motion) { m_motion = std::move(motion); }

signals:
    void valueChanged(qreal value);

private:
    void step(qreal timeFraction);

    QPointer<QWidget> m_owner;
    Motion m_motion;
    bool m_on;
    qreal m_value;
    qreal m_from = 0;
    QVariantAnimation *m_animation;
};

} // namespace velmora
