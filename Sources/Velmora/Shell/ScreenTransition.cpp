/*
 * Plays the screen change as a temporary widget laid over the host. An animation owned by that
 * widget supplies the time, the spring motion turns it into progress, and each step stores the
 * progress and asks for a repaint that draws the old picture smaller and fainter. The widget
 * deletes itself when the animation finishes or the new screen is destroyed.
 */
#include "ScreenTransition.h"

#include "Motion.h"

#include <QPainter>
#include <QVariantAnimation>

namespace velmora {

void ScreenTransition::run(QWidget *host, const QPixmap &outgoing, QWidget *incoming)
{
    auto *transition = new ScreenTransition(host, outgoing, incoming);
    const Motion motion = Motion::spring(spring());
    auto *animation = new QVariantAnimation(transition);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(int(motion.seconds * 1000));
    // The animation value is plain time from 0 to 1; the spring's curve comes from
    // motion.progress.
    connect(animation, &QVariantAnimation::valueChanged, transition,
            [transition, motion](const QVariant &time) { transition->step(motion.progress(time.toDouble())); });
    connect(animation, &QVariantAnimation::finished, transition, &ScreenTransition::finish);
    transition->show();
    transition->raise();
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

ScreenTransition::ScreenTransition(QWidget *host, const QPixmap &outgoing, QWidget *incoming)
    : QWidget(host)
    , m_outgoing(outgoing)
    , m_incoming(incoming)
{
    // The new screen lies beneath this widget and must get clicks while the picture is still
    // fading.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(host->rect());
    // The new screen shows through as the old picture (opaque) fades: no effect wraps the new
    // screen, since effects inside one (its cards' shadows) are then not drawn.
    if (incoming)
        connect(incoming, &QObject::destroyed, this, &QObject::deleteLater);
}

void ScreenTransition::step(qreal progress)
{
    m_progress = progress;
    update();
}

void ScreenTransition::finish()
{
    deleteLater();
}

void ScreenTransition::paintEvent(QPaintEvent *)
{
    // Clamped because setOpacity needs a value from 0 to 1, whatever progress the motion reports.
    const qreal opacity = std::clamp(1.0 - m_progress, 0.0, 1.0);
    if (opacity <= 0 || m_outgoing.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity);
    // At progress 0.5 the scale is 1 - 0.008 * 0.5 = 0.996, with opacity 0.5; at 1 it reaches
    // exitScale.
    const qreal scale = 1.0 - (1.0 - exitScale) * std::clamp(m_progress, 0.0, 1.0);
    const QPointF centre = QRectF(rect()).center();
    // Moving the origin to the centre and back makes the picture shrink towards its middle, not
    // its top-left corner.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    painter.drawPixmap(QRectF(rect()), m_outgoing, QRectF(m_outgoing.rect()));
}

} // namespace velmora
