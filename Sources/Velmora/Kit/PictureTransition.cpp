/*
 * Keeps a still picture of a view and draws it while a subclass restyles the live view. Where a
 * picture is wanted, capture() comes before run(). Each tick of the linear 0 to 1 animation passes
 * through the motion's curve into step(), which stores the progress, calls applyProgress() and
 * repaints. The stored progress also decides isRunning(), so the picture is no longer painted once
 * it reaches 1.
 */
#include "PictureTransition.h"

#include "WidgetPicture.h"

#include <QPainter>
#include <QVariantAnimation>

namespace velmora {

PictureTransition::PictureTransition(QWidget *host, Motion motion)
    : QWidget(host), m_host(host), m_motion(std::move(motion)), m_animation(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &time) { step(m_motion.progress(time.toReal())); });
    connect(m_animation, &QVariantAnimation::finished, this, &PictureTransition::finish);
    hide();
}

void PictureTransition::capture(QWidget *view)
{
    m_picture = widgetPicture(view);
    m_pictureRect = QRect(view->mapTo(m_host, QPoint(0, 0)), view->size());
    setGeometry(m_host->rect());
    show();
    raise();
}

void PictureTransition::run()
{
    step(0);
    m_animation->setDuration(durationMs());
    m_animation->start();
}

void PictureTransition::finish()
{
    // Stopping midway does not emit finished, so a subclass can call this early without
    // re-entering it.
    m_animation->stop();
    step(1);
    m_picture = QPixmap();
    hide();
}

void PictureTransition::step(qreal progress)
{
    // Only where the picture was and now is: the overlay spans the host, the picture a part of it.
    const QRect before = drawnPictureRect();
    m_progress = std::clamp(progress, 0.0, 1.0);
    applyProgress();
    update(QRegion(before) | drawnPictureRect());
}

QRect PictureTransition::drawnPictureRect() const
{
    // Whole pixels: a shift of -12.6 moves the picture 13 to the left.
    return m_picture.isNull() ? QRect() : m_pictureRect.translated(qRound(pictureShift()), 0);
}

void PictureTransition::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() || !isRunning())
        return;
    QPainter painter(this);
    painter.setOpacity(pictureOpacity());
    painter.drawPixmap(drawnPictureRect(), m_picture);
}

} // namespace velmora
