/*
 * Slides and fades a view in through a graphics effect on the live widget, and out through a
 * captured picture. setShown() picks the direction and starts the run; opacity() and shift()
 * derive both motions from the same progress.
 */
#include "EdgeSlideFade.h"

#include <QGraphicsEffect>
#include <QPainter>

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

    // Covers the resting place as well as the shifted one, so neither is left unpainted as the
    // view moves.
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
    : PictureTransition(host, std::move(motion)), m_view(view), m_effect(new Effect(view))
{
    m_effect->setEnabled(false);
    view->setGraphicsEffect(m_effect);
}

qreal EdgeSlideFade::travel() const
{
    // The view comes from, and goes to, one own width towards the trailing edge.
    return hasPicture() ? pictureRect().width() : (m_view ? m_view->width() : 0);
}

void EdgeSlideFade::setShown(bool shown)
{
    // isHidden() reflects the view's own flag, so a repeated call is recognised even while the
    // parent is off screen.
    if (!m_view || shown == !m_view->isHidden())
        return;
    // The earlier run ends while m_entering still holds its direction.
    finish();
    const bool onScreen = m_view->parentWidget() && m_view->parentWidget()->isVisible();
    m_entering = shown;
    // The picture must be taken before the view is hidden below.
    if (!shown && onScreen && durationMs() > 0 && !m_view->size().isEmpty())
        capture(m_view);
    m_view->setVisible(shown);
    if (!onScreen || durationMs() <= 0 || (!shown && !hasPicture()))
        return;
    run();
}

qreal EdgeSlideFade::opacity() const
{
    if (!isRunning())
        return m_entering ? 1 : 0;
    return m_entering ? progress() : 1 - progress();
}

qreal EdgeSlideFade::shift() const
{
    if (!isRunning())
        return 0;
    // At progress 0.25 and a width of 200, an entering view is shifted by 150 and a leaving one by
    // 50.
    return travel() * (m_entering ? 1 - progress() : progress());
}

void EdgeSlideFade::applyProgress()
{
    const bool entering = m_entering && isRunning();
    if (m_effect) {
        m_effect->setEnabled(entering);
        if (entering)
            m_effect->set(shift(), opacity());
    }
}

} // namespace velmora
