#include "InPlaceFade.h"

#include "WidgetPicture.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVariantAnimation>

namespace velmora {

InPlaceFade::InPlaceFade(QWidget *view, QWidget *host, Motion motion)
    : QWidget(host), m_view(view), m_host(host), m_motion(std::move(motion)),
      m_fade(new QGraphicsOpacityEffect(view)), m_animation(new QVariantAnimation(this))
{
    // Only a picture: the pointer goes to the live view underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fade->setEnabled(false);
    view->setGraphicsEffect(m_fade);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &time) { step(m_motion.progress(time.toReal())); });
    connect(m_animation, &QVariantAnimation::finished, this, &InPlaceFade::finish);
    hide();
}

void InPlaceFade::fadeFromCurrentLook()
{
    finish();
    const int ms = int(m_motion.seconds * 1000);
    if (!m_view || ms <= 0 || !m_view->isVisible() || m_view->size().isEmpty())
        return;
    m_outgoing = widgetPicture(m_view);
    m_outgoingRect = QRect(m_view->mapTo(m_host, QPoint(0, 0)), m_view->size());
    setGeometry(m_host->rect());
    show();
    raise();
    step(0);
    m_animation->setDuration(ms);
    m_animation->start();
}

bool InPlaceFade::isRunning() const
{
    return m_progress < 1;
}

qreal InPlaceFade::outgoingOpacity() const
{
    return isRunning() ? 1 - m_progress : 0;
}

qreal InPlaceFade::incomingOpacity() const
{
    return m_progress;
}

void InPlaceFade::step(qreal progress)
{
    m_progress = std::clamp(progress, 0.0, 1.0);
    // At rest no effect runs: the view draws directly.
    if (m_fade) {
        m_fade->setEnabled(m_progress < 1);
        m_fade->setOpacity(m_progress);
    }
    update();
}

void InPlaceFade::finish()
{
    m_animation->stop();
    step(1);
    m_outgoing = QPixmap();
    hide();
}

void InPlaceFade::paintEvent(QPaintEvent *)
{
    if (m_outgoing.isNull() || !isRunning())
        return;
    QPainter painter(this);
    painter.setOpacity(outgoingOpacity());
    painter.drawPixmap(m_outgoingRect, m_outgoing);
}

} // namespace velmora
