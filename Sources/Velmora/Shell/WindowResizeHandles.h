#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace velmora {

// The frameless window has no border for the window manager to resize it by: thin strips along
// its edges and corners, above the content, start a resize through the window manager.
class WindowResizeHandles final : public QObject {
    Q_OBJECT

public:
    static constexpr int thickness = 5;

    explicit WindowResizeHandles(QWidget *window);

    // Keeps the strips along the window's edges and above everything else.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget *m_window;
    QList<QWidget *> m_handles;
};

} // namespace velmora
