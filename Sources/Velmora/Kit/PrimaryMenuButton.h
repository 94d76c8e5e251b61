#pragma once

#include "MenuCapsuleButton.h"

namespace velmora {

// The top bar's primary-menu button: a symbol capsule at the trailing end that opens the window's
// menu (TopBarChrome) below itself.
class PrimaryMenuButton : public MenuCapsuleButton {
    Q_OBJECT
public:
    explicit PrimaryMenuButton(QWidget *parent = nullptr);

protected:
    QMenu *menu() const override;
    void retranslate() override;
};

} // namespace velmora
