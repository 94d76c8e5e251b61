/*
 * Lines the window with eight invisible strips, four edges and four corners, that hand a left
 * press to the window manager as a resize. The constructor creates the strips as children of the
 * window and then watches the window's events. A resize or a new child runs the layout again,
 * which also lifts the strips back to the top.
 */
#include "WindowResizeHandles.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace velmora {

namespace {

class ResizeHandle final : public QWidget {
public:
    ResizeHandle(Qt::Edges edges, QWidget *parent)
        : QWidget(parent)
        , m_edges(edges)
    {
        setCursor(cursorFor(edges));
        setAttribute(Qt::WA_NoSystemBackground);
    }

    Qt::Edges edges() const { return m_edges; }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Accepted for every button, so that a press on a strip does not travel on to the window
        // beneath.
        event->accept();
        if (event->button() != Qt::LeftButton)
            return;
        if (QWindow *handle = window()->windowHandle())
            handle->startSystemResize(m_edges);
    }

private:
    static Qt::CursorShape cursorFor(Qt::Edges edges)
    {
        // Corners are tested first: the left-or-right test below is also true for them and would
        // give them the horizontal cursor.
        if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
            return Qt::SizeFDiagCursor;
        if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
            return Qt::SizeBDiagCursor;
        if (edges & (Qt::LeftEdge | Qt::RightEdge))
            return Qt::SizeHorCursor;
        return Qt::SizeVerCursor;
    }

    Qt::Edges m_edges;
};

} // namespace

WindowResizeHandles::WindowResizeHandles(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    for (Qt::Edges edges : {Qt::Edges(Qt::TopEdge), Qt::Edges(Qt::BottomEdge), Qt::Edges(Qt::LeftEdge),
                            Qt::Edges(Qt::RightEdge), Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge | Qt::RightEdge,
                            Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge | Qt::RightEdge})
        m_handles.append(new ResizeHandle(edges, window));
    // Installed after the strips exist, so their own ChildAdded events do not each start a layout.
    window->installEventFilter(this);
    place();
}

bool WindowResizeHandles::eventFilter(QObject *watched, QEvent *event)
{
    // A new child is stacked on top of its siblings and would cover the strips.
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
        place();
    return QObject::eventFilter(watched, event);
}

void WindowResizeHandles::place()
{
    const int w = m_window->width();
    const int h = m_window->height();
    const int t = thickness;
    for (QWidget *widget : m_handles) {
        const Qt::Edges edges = static_cast<ResizeHandle *>(widget)->edges();
        // With w = 800 and t = 5, left strips start at 0, right ones at 795, and the top and
        // bottom edges run from 5 for 790 pixels, leaving the corners free.
        const int x = edges & Qt::LeftEdge ? 0 : edges & Qt::RightEdge ? w - t : t;
        const int y = edges & Qt::TopEdge ? 0 : edges & Qt::BottomEdge ? h - t : t;
        const int width = edges & (Qt::LeftEdge | Qt::RightEdge) ? t : w - 2 * t;
        const int height = edges & (Qt::TopEdge | Qt::BottomEdge) ? t : h - 2 * t;
        widget->setGeometry(x, y, width, height);
        widget->raise();
    }
}

} // namespace velmora
