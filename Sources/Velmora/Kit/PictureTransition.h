#pragma once

#include "Motion.h"

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

namespace velmora {

// The common part of the kit's in-place transitions: an overlay covering `host` that may hold the
// picture of a view's old look, drawn where the view stood, while a progress runs from 0 to 1 on
// the motion. Only a picture: the pointer goes to what is underneath. A subclass says how the
// live view and the picture look at each step.
class PictureTransition : public QWidget {
    Q_OBJECT
public:
    bool isRunning() const { return m_progress < 1; }

protected:
    PictureTransition(QWidget *host, Motion motion);

    int durationMs() const { return int(m_motion.seconds * 1000); }
    qreal progress() const { return m_progress; }
    // Keeps the view's picture where it stands in the host and shows it above the host's children.
    void capture(QWidget *view);
    bool hasPicture() const { return !m_picture.isNull(); }
    const QRect &pictureRect() const { return m_pictureRect; }
    // From the start: progress 0, then the animation.
    void run();
    // At rest: progress 1, the picture dropped, the overlay hidden.
    void finish();

    // After each change of progress: the live view's look.
    virtual void applyProgress() = 0;
    virtual qreal pictureOpacity() const = 0;
    virtual qreal pictureShift() const { return 0; }

    void paintEvent(QPaintEvent *event) final;

private:
    void step(qreal progress);
    QRect drawnPictureRect() const;

    QWidget *m_host;
    Motion m_motion;
    QVariantAnimation *m_animation;
    QPixmap m_picture;
    QRect m_pictureRect;
    qreal m_progress = 1;
};

} // namespace velmora
