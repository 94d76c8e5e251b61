#pragma once

#include "Motion.h"

#include <QWidget>

class QGraphicsOpacityEffect;

namespace velmora {

class AnimatedFlag;

// Two views in one place, one of them shown: a switch fades the one leaving out while the other
// fades in. Each view fills the switch; the switch's size follows the view being shown.
class FadeSwitch final : public QWidget {
    Q_OBJECT
public:
    FadeSwitch(QWidget *first, QWidget *second, Motion motion, QWidget *parent = nullptr);

    void showSecond(bool second);
    // How opaque a view is drawn now: 0 when hidden, 1 when shown and at rest.
    qreal opacityOf(const QWidget *view) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void apply();
    QWidget *shown() const;

    QWidget *m_first;
    QWidget *m_second;
    QGraphicsOpacityEffect *m_firstFade;
    QGraphicsOpacityEffect *m_secondFade;
    AnimatedFlag *m_flag;
};

} // namespace velmora
