#pragma once

#include "TopChromeCapsuleButton.h"

namespace velmora {

// The top bar's primary-menu button: a symbol capsule at the trailing end that opens the window's
// menu (TopBarChrome) below itself, right edges aligned. Opened from the keyboard, the menu's
// first item is selected so the arrows go on from there.
class PrimaryMenuButton : public TopChromeCapsuleButton {
    Q_OBJECT
public:
    explicit PrimaryMenuButton(QWidget *parent = nullptr);

    // Opens the window's menu, if there is one.
    void openMenu();

protected:
    void retranslate() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool m_fromKeyboard = false;
};

} // namespace velmora
