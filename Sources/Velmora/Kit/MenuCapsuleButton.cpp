/*
 * Opens a popup menu when the button is clicked, by mouse or keyboard. Both key handlers raise a
 * flag around the base class's handling, so a click emitted inside that call reaches openMenu()
 * with the flag set. A mouse click finds it clear, and the menu then opens with no item
 * preselected.
 */
#include "MenuCapsuleButton.h"

#include "KeyActivation.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace velmora {

namespace {
constexpr int menuGap = 4;
}

MenuCapsuleButton::MenuCapsuleButton(const QString &symbol, QWidget *parent) : TopChromeCapsuleButton(symbol, QString(), parent)
{
    setOpensMenu(true);
    connect(this, &QAbstractButton::clicked, this, &MenuCapsuleButton::openMenu);
}

void MenuCapsuleButton::setMenu(QMenu *menu)
{
    m_menu = menu;
}

QMenu *MenuCapsuleButton::menu() const
{
    return m_menu;
}

void MenuCapsuleButton::keyPressEvent(QKeyEvent *event)
{
    m_fromKeyboard = KeyActivation::isActivationKey(event);
    TopChromeCapsuleButton::keyPressEvent(event);
    m_fromKeyboard = false;
}

void MenuCapsuleButton::keyReleaseEvent(QKeyEvent *event)
{
    // Space clicks on release.
    m_fromKeyboard = KeyActivation::isActivationKey(event);
    TopChromeCapsuleButton::keyReleaseEvent(event);
    m_fromKeyboard = false;
}

void MenuCapsuleButton::openMenu()
{
    QMenu *shown = menu();
    if (!shown)
        return;
    const bool fromKeyboard = m_fromKeyboard;
    const QSize size = shown->sizeHint();
    // The x offset is usually negative: a 40-wide button with a 200-wide menu gives -160, which
    // lines up the right edges.
    shown->popup(mapToGlobal(QPoint(width() - size.width(), height() + menuGap)));
    if (fromKeyboard) {
        for (QAction *action : shown->actions()) {
            // Separators and hidden or disabled actions are passed over; if nothing qualifies, no
            // item is selected.
            if (!action->isSeparator() && action->isVisible() && action->isEnabled()) {
                shown->setActiveAction(action);
                break;
            }
        }
    }
}

} // namespace velmora
