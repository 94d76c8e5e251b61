#pragma once

#include "BarCapsuleButton.h"

namespace velmora {

// The top bar's pin: a tilted pin and "Pin" while the window is normal, an upright filled pin
// while it floats as the pinned panel. The screens connect `clicked()` to the model's toggle. It is
// a toggle whose checked state is the pin state: a click asks for the change, setPinned() shows it.
class WindowPinButton : public BarCapsuleButton {
    Q_OBJECT
public:
    explicit WindowPinButton(bool isPinned = false, QWidget *parent = nullptr);

    void setPinned(bool isPinned);
    bool isPinned() const { return m_pinned->isOn(); }

protected:
    ContentRow label() const override;
    qreal sideInset() const override;
    qreal fillOpacity() const override;
    qreal rimLight() const override;
    void retranslate() override;
    void nextCheckState() override;

private:
    qreal pinnedValue() const;

    AnimatedFlag *m_pinned;
};

} // namespace velmora
