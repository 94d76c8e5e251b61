#include "PrimaryMenuButton.h"

#include "KeyActivation.h"
#include "L10n.h"
#include "PlainText.h"
#include "TopBarChrome.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace velmora {

namespace {
constexpr int menuGap = 4;
}

PrimaryMenuButton::PrimaryMenuButton(QWidget *parent)
    : TopChromeCapsuleButton(QStringLiteral("line.3.horizontal"), QString(), parent)
{
    setOpensMenu(true);
    connect(this, &QAbstractButton::clicked, this, &PrimaryMenuButton::openMenu);
    retranslate();
}

void PrimaryMenuButton::retranslate()
{
    const QString name = L10n::tr(QStringLiteral("chrome.menu"), language());
    setAccessibleName(name);
    setToolTip(PlainText::toolTip(name));
}

void PrimaryMenuButton::keyPressEvent(QKeyEvent *event)
{
    m_fromKeyboard = KeyActivation::isActivationKey(event);
    TopChromeCapsuleButton::keyPressEvent(event);
    m_fromKeyboard = false;
}

void PrimaryMenuButton::keyReleaseEvent(QKeyEvent *event)
{
    // Space clicks on release.
    m_fromKeyboard = KeyActivation::isActivationKey(event);
    TopChromeCapsuleButton::keyReleaseEvent(event);
    m_fromKeyboard = false;
}

void PrimaryMenuButton::openMenu()
{
    TopBarChrome *chrome = TopBarChrome::of(this);
    QMenu *menu = chrome ? chrome->primaryMenu() : nullptr;
    if (!menu)
        return;
    const bool fromKeyboard = m_fromKeyboard;
    const QSize size = menu->sizeHint();
    menu->popup(mapToGlobal(QPoint(width() - size.width(), height() + menuGap)));
    if (fromKeyboard) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible()) {
                menu->setActiveAction(action);
                break;
            }
        }
    }
}

} // namespace velmora
