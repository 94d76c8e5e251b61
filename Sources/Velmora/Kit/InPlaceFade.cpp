/*
 * Lends the view an opacity effect for the length of a cross-fade: fadeFromCurrentLook() takes the
 * picture and starts the run, and applyProgress() passes the progress on to the effect.
 */
#include "InPlaceFade.h"

#include <QGraphicsOpacityEffect>

namespace velmora {

InPlaceFade::InPlaceFade(QWidget *view, QWidget *host, Motion motion)
    : PictureTransition(host, std::move(motion)), m_view(view), m_fade(new QGraphicsOpacityEffect(view))
{
    m_fade->setEnabled(false);
    view->setGraphicsEffect(m_fade);
}

void InPlaceFade::fadeFromCurrentLook()
{
    finish();
    if (!m_view || durationMs() <= 0 || !m_view->isVisible() || m_view->size().isEmpty())
        return;
    // Taken before the caller changes the view, or the picture would already show the new look.
    capture(m_view);
    run();
}

qreal InPlaceFade::outgoingOpacity() const
{
    return isRunning() ? 1 - progress() : 0;
}

qreal InPlaceFade::incomingOpacity() const
{
    return progress();
}

void InPlaceFade::applyProgress()
{
    // At rest no effect runs: the view draws directly.
    if (m_fade) {
        m_fade->setEnabled(isRunning());
        m_fade->setOpacity(progress());
    }
}

} // namespace velmora
