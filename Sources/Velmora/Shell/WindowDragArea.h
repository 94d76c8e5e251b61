#pragma once

#include <QWidget>

namespace velmora {

// The strip behind the top bar's contents: pressing it moves the window through the window
// manager (the frameless window has no title bar of its own and is not movable by its background).
class WindowDragArea final : public QWidget {
    Q_OBJECT

public:
    explicit WindowDragArea(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace velmora
