#pragma once

#include "Motion.h"
#include "OneLineLabel.h"

class QVariantAnimation;

namespace velmora {

// A one-line count or position whose new text rolls in where the old one rolls out: upwards
// when counting up, downwards when counting down. A change while hidden, or to the same text,
// shows at once.
class RollingTextLabel final : public OneLineLabel {
    Q_OBJECT
public:
    RollingTextLabel(const QColor &color, Motion motion, QWidget *parent = nullptr);

    void roll(const QString &text, bool countingDown);

    bool isRolling() const;
    // The direction of the latest roll.
    bool rolledDown() const { return m_countingDown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Motion m_motion;
    QVariantAnimation *m_animation;
    QString m_previous;
    bool m_countingDown = false;
    qreal m_progress = 1;
};

} // namespace velmora
