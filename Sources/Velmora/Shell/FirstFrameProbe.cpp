/*
 * Filters the application's events until the first paint inside the given window, then prints one
 * timestamp and ends the event loop. The filter removes itself at that paint, so later frames are
 * not reported.
 */
#include "FirstFrameProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace velmora {

FirstFrameProbe::FirstFrameProbe(QWidget &window) : QObject(&window), m_window(window) {}

void FirstFrameProbe::installIfRequested(QWidget &window)
{
    if (qEnvironmentVariableIsEmpty("VELMORA_FIRST_FRAME_PROBE"))
        return;
    // Installed on the application because a child widget may be the first to paint, and a filter
    // on the window would not see that. The window owns the probe.
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(window));
}

bool FirstFrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() != QEvent::Paint || !widget || widget->window() != &m_window)
        return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // The backing store is flushed right after this paint pass; a zero timer runs after that.
    QTimer::singleShot(0, this, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld\n", qlonglong(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return false;
}

} // namespace velmora
