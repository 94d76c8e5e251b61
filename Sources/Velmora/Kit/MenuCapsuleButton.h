#pragma once

#include "TopChromeCapsuleButton.h"

#include <QPointer>

class QMenu;

namespace velmora {

// A top-bar capsule that opens a menu below itself, right edges aligned. Screen readers hear a
// menu button; opened from the keyboard, the menu's first item is selected so the arrows go on
// from there.
class MenuCapsuleButton : public TopChromeCapsuleButton {
    Q_OBJECT
public:
    explicit MenuCapsuleButton(const QString &symbol, QWidget *parent = nullptr);

    // The menu it opens (not owned).
    void setMenu(QMenu *menu);
    // Opens the menu, if there is one.
    void openMenu();

protected:
    // The menu to open now; none opens nothing.
    virtual QMenu *menu() const;

    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QPointer<QMenu> m_menu;
    bool m_fromKeyboard = false;
};

} // namespace velmora
