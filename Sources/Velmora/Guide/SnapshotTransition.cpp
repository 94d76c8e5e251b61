/*
 * Plays a short change over a host widget: run() ends the previous transition and creates an
 * overlay child, then a time animation feeds spring progress into step(), which moves the new
 * content and repaints the old picture. finish() is the common end, reached from the animation or
 * from finishRunning(), and the host finds its overlay through a dynamic property.
 */
#include "SnapshotTransition.h"

#include "Motion.h"

#include <QPainter>
#include <QVariantAnimation>

namespace velmora {

namespace {
const char *const runningProperty = "velmoraSnapshotTransition";
}

void SnapshotTransition::run(QWidget *host, const QPixmap &outgoing, const QRect &outgoingRect,
                             std::function<Look(qreal)> outgoingLook, std::function<void(qreal)> stepIncoming,
                             const Spring &spring)
{
    finishRunning(host);
    auto *transition = new SnapshotTransition(host, outgoing, outgoingRect, std::move(outgoingLook),
                                              std::move(stepIncoming));
    // The QPointer empties itself once the overlay is deleted, so a later lookup finds null and
    // not a dangling pointer.
    host->setProperty(runningProperty, QVariant::fromValue(QPointer<QObject>(transition)));
    const Motion motion = Motion::spring(spring);
    auto *animation = new QVariantAnimation(transition);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // At least 1 ms; a motion of 0.0004 s would otherwise truncate to 0.
    animation->setDuration(std::max(1, int(motion.seconds * 1000)));
    connect(animation, &QVariantAnimation::valueChanged, transition,
            [transition, motion](const QVariant &time) { transition->step(motion.progress(time.toDouble())); });
    connect(animation, &QVariantAnimation::finished, transition, &SnapshotTransition::finish);
    // Puts both contents in their start look before the overlay becomes visible.
    transition->step(0);
    transition->show();
    transition->raise();
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SnapshotTransition::finishRunning(QWidget *host)
{
    const auto running = host->property(runningProperty).value<QPointer<QObject>>();
    if (auto *transition = qobject_cast<SnapshotTransition *>(running.data()))
        transition->finish();
}

SnapshotTransition::SnapshotTransition(QWidget *host, const QPixmap &outgoing, const QRect &outgoingRect,
                                       std::function<Look(qreal)> outgoingLook,
                                       std::function<void(qreal)> stepIncoming)
    : QWidget(host)
    , m_outgoing(outgoing)
    , m_outgoingRect(outgoingRect)
    , m_outgoingLook(std::move(outgoingLook))
    , m_stepIncoming(std::move(stepIncoming))
{
    // Clicks reach the new content at once: the old one is only a picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(host->rect());
}

void SnapshotTransition::step(qreal progress)
{
    if (m_finished)
        return;
    m_progress = progress;
    if (m_stepIncoming)
        m_stepIncoming(progress);
    update();
}

void SnapshotTransition::finish()
{
    if (m_finished)
        return;
    // Must come before the flag is set, since step() does nothing once finished. The flag then
    // blocks animation ticks and a second finish() that arrive before deleteLater() takes effect.
    step(1);
    m_finished = true;
    hide();
    deleteLater();
}

void SnapshotTransition::paintEvent(QPaintEvent *)
{
    if (m_outgoing.isNull() || !m_outgoingLook)
        return;
    const Look look = m_outgoingLook(m_progress);
    const qreal opacity = std::clamp(look.opacity, 0.0, 1.0);
    if (opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity);
    const QRectF target = QRectF(m_outgoingRect).translated(look.offset);
    // Moves the origin to the picture's centre, scales, and moves back, so the centre stays fixed
    // at any scale.
    painter.translate(target.center());
    painter.scale(look.scale, look.scale);
    painter.translate(-target.center());
    painter.drawPixmap(target, m_outgoing, QRectF(m_outgoing.rect()));
}

} // namespace velmora
