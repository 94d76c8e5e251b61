#pragma once

#include "ChromeButton.h"
#include "WindowControls.h"

namespace velmora {

// One of the window's three lights: a coloured disc, with its glyph while the pointer is over the
// group, named ("Close", "Minimise", "Zoom") in the interface language.
class WindowControlButton final : public ChromeButton {
    Q_OBJECT
public:
    static constexpr int lightDiameter = 12;
    static constexpr int ringRoom = 2;  // around the light, for the focus ring
    static constexpr int side = lightDiameter + 2 * ringRoom;

    WindowControlButton(WindowControls::Control control, WindowControls *group);

    WindowControls::Control control() const { return m_control; }
    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    WindowControls::Control m_control;
    WindowControls *m_group;
};

} // namespace velmora
