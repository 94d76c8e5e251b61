#pragma once

#include "Motion.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace velmora {

// A view updated in place that shows a change of its content as a cross-fade: the picture of its
// old look fades out above `host` (it may reach past the view's new bounds) while the live view
// fades in. Clicks reach the live view at once.
class InPlaceFade final : public QWidget {
    Q_OBJECT
public:
    InPlaceFade(QWidget *view, QWidget *host, Motion motion);

    // Call just before changing the view. Does nothing while the view is not on screen.
    void fadeFromCurrentLook();
    bool isRunning() const;
    // How opaque the old picture and the live view are drawn now.
    qreal outgoingOpacity() const;
    qreal incomingOpacity() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step(qreal progress);
    void finish();

    QPointer<QWidget> m_view;
    QWidget *m_host;
    Motion m_motion;
    QPointer<QGraphicsOpacityEffect> m_fade;  // the view may be given another effect, which deletes this one
    QVariantAnimation *m_animation;
    QPixmap m_outgoing;
    QRect m_outgoingRect;
    qreal m_progress = 1;
};

} // namespace velmora
