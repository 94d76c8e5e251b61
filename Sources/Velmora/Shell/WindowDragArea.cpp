/*
 * Hands a left press to the window system as a move; other buttons are accepted but do nothing.
 */
#include "WindowDragArea.h"

#include <QMouseEvent>
#include <QWindow>

namespace velmora {

WindowDragArea::WindowDragArea(QWidget *parent)
    : QWidget(parent)
{
}

void WindowDragArea::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The handle is null until the native window exists.
    if (QWindow *handle = window()->windowHandle())
        handle->startSystemMove();
}

} // namespace velmora
