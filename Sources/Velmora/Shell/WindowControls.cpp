/*
 * Lays out the three window buttons in a row and carries out their clicks on the window that holds
 * them. It also tracks whether the pointer is over the group, which the buttons read when they
 * paint.
 */
#include "WindowControls.h"

#include "WindowControlButton.h"

#include <algorithm>

namespace velmora {

namespace {
constexpr int lightSpacing = 8;  // between two lights
// This order is both the order on screen and the index into m_buttons, which button() relies on.
constexpr std::array controls{WindowControls::Control::close, WindowControls::Control::minimize,
                              WindowControls::Control::zoom};
} // namespace

WindowControls::WindowControls(QWidget *parent) : QWidget(parent)
{
    // Steps by light and gap, not by button width, so the buttons start at 0, 20 and 40. Each is
    // 16 wide, its ring room lying within the 8 wide gap.
    int x = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        auto *button = new WindowControlButton(controls[i], this);
        button->move(x, 0);
        x += WindowControlButton::lightDiameter + lightSpacing;
        // The control is captured by value, as i moves on; window() is looked up at the click, so
        // a later change of parent is followed.
        connect(button, &QAbstractButton::clicked, this, [this, control = controls[i]] { perform(control, window()); });
        m_buttons[i] = button;
    }
    resize(sizeHint());
}

QSize WindowControls::sizeHint() const
{
    const int count = int(controls.size());
    // For three lights: 3 * 12 + 2 * 8 + 2 * 2 = 56 wide.
    return {count * WindowControlButton::lightDiameter + (count - 1) * lightSpacing + 2 * WindowControlButton::ringRoom,
            WindowControlButton::side};
}

QPoint WindowControls::positionFor(QPoint firstLight)
{
    // Steps back over the ring room: a first light wanted at (16, 14) puts the group at (14, 12).
    return firstLight - QPoint(WindowControlButton::ringRoom, WindowControlButton::ringRoom);
}

WindowControlButton *WindowControls::button(Control control) const
{
    return m_buttons[std::size_t(std::find(controls.begin(), controls.end(), control) - controls.begin())];
}

QRect WindowControls::controlRect(Control control) const
{
    return button(control)->geometry();
}

void WindowControls::perform(Control control, QWidget *window)
{
    if (!window)
        return;
    switch (control) {
    case Control::close:
        window->close();
        break;
    case Control::minimize:
        window->showMinimized();
        break;
    case Control::zoom:
        if (window->isMaximized())
            window->showNormal();
        else
            window->showMaximized();
        break;
    }
}

void WindowControls::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    // The buttons read isPointerOver while painting, so all of them need a repaint when it flips.
    for (WindowControlButton *button : m_buttons)
        button->update();
}

void WindowControls::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void WindowControls::leaveEvent(QEvent *event)
{
    // Moving onto a child button does not bring a leave event to the parent, so the glyphs stay
    // while the pointer crosses the buttons.
    setHovered(false);
    QWidget::leaveEvent(event);
}

} // namespace velmora
