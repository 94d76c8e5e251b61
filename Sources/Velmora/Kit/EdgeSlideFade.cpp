#include "EdgeSlideFade.h"

#include "WidgetPicture.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QVariantAnimation>

namespace velmora {

// Draws the live view shifted and faded while it enters.
class EdgeSlideFade::Effect final : public QGraphicsEffect {
public:
    explicit Effect(QObject *parent) : QGraphicsEffect(parent) {}

    void set(qreal shift, qreal opacity)
    {
        m_shift = shift;
        m_opacity = opacity;
        updateBoundingRect();
        update();
    }

    QRectF boundingRectFor(const QRectF &rect) const override { return rect.united(rect.translated(m_shift, 0)); }

protected:
    void draw(QPainter *painter) override
    {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        painter->save();
        painter->setOpacity(painter->opacity() * m_opacity);
        painter->drawPixmap(QPointF(offset) + QPointF(m_shift, 0), pixmap);
        painter->restore();
    }

private:
    qreal m_shift = 0;
    qreal m_opacity = 1;
};

EdgeSlideFade::EdgeSlideFade(QWidget *view, QWidget *host, Motion motion)
    : QWidget(host), m_view(view), m_host(host), m_motion(std::move(motion)), m_effect(new Effect(view)),
      m_animation(new QVariantAnimation(this))
{
    // Only a picture: the pointer goes to what is underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_effect->setEnabled(false);
    view->setGraphicsEffect(m_effect);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &time) { step(m_motion.progress(time.toReal())); });
    connect(m_animation, &QVariantAnimation::finished, this, &EdgeSlideFade::finish);
    hide();
}

qreal EdgeSlideFade::travel() const
{
    // The view comes from, and goes to, one own width towards the trailing edge.
    return m_leaving.isNull() ? (m_view ? m_view->width() : 0) : m_leavingRect.width();
}

void EdgeSlideFade::setShown(bool shown)
{
    if (!m_view || shown == !m_view->isHidden())
        return;
    finish();
    const int ms = int(m_motion.seconds * 1000);
    const bool onScreen = m_view->parentWidget() && m_view->parentWidget()->isVisible();
    m_entering = shown;
    if (!shown && onScreen && ms > 0 && !m_view->size().isEmpty()) {
        m_leaving = widgetPicture(m_view);
        m_leavingRect = QRect(m_view->mapTo(m_host, QPoint(0, 0)), m_view->size());
        setGeometry(m_host->rect());
        show();
        raise();
    }
    m_view->setVisible(shown);
    if (!onScreen || ms <= 0 || (!shown && m_leaving.isNull()))
        return;
    step(0);
    m_animation->setDuration(ms);
    m_animation->start();
}

bool EdgeSlideFade::isRunning() const
{
    return m_progress < 1;
}

qreal EdgeSlideFade::opacity() const
{
    if (!isRunning())
        return m_entering ? 1 : 0;
    return m_entering ? m_progress : 1 - m_progress;
}

qreal EdgeSlideFade::shift() const
{
    if (!isRunning())
        return 0;
    return travel() * (m_entering ? 1 - m_progress : m_progress);
}

void EdgeSlideFade::step(qreal progress)
{
    m_progress = std::clamp(progress, 0.0, 1.0);
    const bool entering = m_entering && isRunning();
    if (m_effect) {
        m_effect->setEnabled(entering);
        if (entering)
            m_effect->set(shift(), opacity());
    }
    update();
}

void EdgeSlideFade::finish()
{
    m_animation->stop();
    step(1);
    m_leaving = QPixmap();
    hide();
}

void EdgeSlideFade::paintEvent(QPaintEvent *)
{
    if (m_leaving.isNull() || !isRunning())
        return;
    QPainter painter(this);
    painter.setOpacity(opacity());
    painter.drawPixmap(m_leavingRect.translated(qRound(shift()), 0), m_leaving);
}

} // namespace velmora
