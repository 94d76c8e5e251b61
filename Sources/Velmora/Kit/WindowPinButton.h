#pragma once

#include "BarCapsuleButton.h"

namespace velmora {

// The top bar's pin: a tilted pin and "Pin" while the window is normal, an upright filled pin
// while it floats as the pinned panel. The screens connect `clicked()` to the model's toggle.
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

private:
    qreal pinnedValue() const;

    AnimatedFlag *m_pinned;
};

} // namespace velmora
