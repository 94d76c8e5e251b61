#pragma once

#include <QWidget>

#include <array>

namespace velmora {

class WindowControlButton;

// The window's own close, minimise and zoom buttons. The window is frameless, so the window
// system draws none; they sit where the top bars leave room for them. Each is a button of its
// own, named for screen readers and reached with Tab; their glyphs show while the pointer is
// over the group.
class WindowControls final : public QWidget {
    Q_OBJECT
public:
    enum class Control { close, minimize, zoom };

    explicit WindowControls(QWidget *parent = nullptr);

    // What a click on a control does to the given top-level window.
    static void perform(Control control, QWidget *window);
    WindowControlButton *button(Control control) const;
    // The button's place in the group.
    QRect controlRect(Control control) const;
    // Where the group goes so that its first light sits at `firstLight` (its top-left corner).
    static QPoint positionFor(QPoint firstLight);

    bool isPointerOver() const { return m_hovered; }
    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);

    std::array<WindowControlButton *, 3> m_buttons;
    bool m_hovered = false;
};

} // namespace velmora
