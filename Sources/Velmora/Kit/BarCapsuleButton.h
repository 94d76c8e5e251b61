#pragma once

#include "ChromeButton.h"
#include "ContentRow.h"

namespace velmora {

// The look shared by the top bar's capsule controls: exactly 26 points tall, at least 26 wide,
// a faint fill, the specular rim, and a label centred between side insets.
class BarCapsuleButton : public ChromeButton {
    Q_OBJECT
public:
    QSize sizeHint() const override;

protected:
    explicit BarCapsuleButton(QWidget *parent);

    virtual ContentRow label() const = 0;
    virtual qreal sideInset() const = 0;
    virtual qreal fillOpacity() const = 0;
    // How lit the rim is, 0 (resting) to 1 (hovered).
    virtual qreal rimLight() const = 0;

    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmora
