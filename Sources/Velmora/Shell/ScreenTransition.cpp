#include "ScreenTransition.h"

#include "Motion.h"

#include <QGraphicsOpacityEffect>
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
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(host->rect());
    if (incoming) {
        auto *fade = new QGraphicsOpacityEffect(incoming);
        fade->setOpacity(0);
        incoming->setGraphicsEffect(fade);
        m_fadeIn = fade;
        connect(incoming, &QObject::destroyed, this, &QObject::deleteLater);
    }
}

void ScreenTransition::step(qreal progress)
{
    m_progress = progress;
    if (m_fadeIn)
        m_fadeIn->setOpacity(std::clamp(progress, 0.0, 1.0));
    update();
}

void ScreenTransition::finish()
{
    if (m_incoming && m_fadeIn && m_incoming->graphicsEffect() == m_fadeIn)
        m_incoming->setGraphicsEffect(nullptr);
    deleteLater();
}

void ScreenTransition::paintEvent(QPaintEvent *)
{
    const qreal opacity = std::clamp(1.0 - m_progress, 0.0, 1.0);
    if (opacity <= 0 || m_outgoing.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity);
    const qreal scale = 1.0 - (1.0 - exitScale) * std::clamp(m_progress, 0.0, 1.0);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    painter.drawPixmap(QRectF(rect()), m_outgoing, QRectF(m_outgoing.rect()));
}

} // namespace velmora
