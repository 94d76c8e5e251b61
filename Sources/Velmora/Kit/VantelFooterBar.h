#pragma once

#include "BarSlots.h"

namespace velmora {

// The 40-point bar at the bottom of a screen: a leading and a trailing view. A seamless bar
// draws neither its background nor its top hairline.
class VantelFooterBar : public BarSlots {
    Q_OBJECT
public:
    explicit VantelFooterBar(bool seamless = false, QWidget *parent = nullptr);

    void setSeamless(bool seamless);
    bool isSeamless() const { return m_seamless; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_seamless;
};

} // namespace velmora
