/*
 * Shifts and fades a widget without disturbing the layout around it. The holder takes over the
 * content's size policy, maximum size and size hints, so an outer layout treats it like the
 * content itself. setProgress turns progress into an offset and an opacity, and place applies the
 * offset inside the holder.
 */
#include "HomeEntranceHolder.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QtMath>

namespace velmora {

HomeEntranceHolder::HomeEntranceHolder(QWidget *content, QWidget *parent) : QWidget(parent), m_content(content)
{
    content->setParent(this);
    setSizePolicy(content->sizePolicy());
    setMaximumSize(content->maximumSize());
}

qreal HomeEntranceHolder::opacity() const
{
    return m_fade ? m_fade->opacity() : 1.0;
}

void HomeEntranceHolder::setProgress(qreal progress, qreal distance)
{
    // Not clamped, so an overshoot shows as movement: with a distance of 12, progress 0.5 gives 6
    // and 1.05 gives -1, just above the final place.
    m_offset = qRound((1 - progress) * distance);
    const qreal opacity = std::clamp<qreal>(progress, 0, 1);
    if (opacity >= 1 || !m_fades) {
        // Fully in: drawing through an effect would only cost.
        if (m_fade) {
            // The widget owns its effect and deletes it here, so the pointer must be cleared too.
            m_content->setGraphicsEffect(nullptr);
            m_fade = nullptr;
        }
    } else {
        if (!m_fade) {
            m_fade = new QGraphicsOpacityEffect(m_content);
            m_content->setGraphicsEffect(m_fade);
        }
        m_fade->setOpacity(opacity);
    }
    place();
}

QSize HomeEntranceHolder::sizeHint() const
{
    return m_content->sizeHint();
}

QSize HomeEntranceHolder::minimumSizeHint() const
{
    return m_content->minimumSizeHint();
}

bool HomeEntranceHolder::hasHeightForWidth() const
{
    return m_content->hasHeightForWidth();
}

int HomeEntranceHolder::heightForWidth(int width) const
{
    return m_content->heightForWidth(width);
}

void HomeEntranceHolder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

bool HomeEntranceHolder::event(QEvent *event)
{
    // The holder has no layout of its own, so a change in the content's size hint arrives as this
    // event and has to be passed up.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

void HomeEntranceHolder::place()
{
    m_content->setGeometry(0, m_offset, width(), height());
}

} // namespace velmora
