/*
 * Each click opens the button's own menu 4 pixels below its lower left corner; the menu starts
 * empty and is reached through menu().
 */
#include "GuideMoreButton.h"

#include <QMenu>

namespace velmora {

GuideMoreButton::GuideMoreButton(QWidget *parent)
    : TopChromeCapsuleButton(QStringLiteral("ellipsis"), QString(), parent), m_menu(new QMenu(this))
{
    setOpensMenu(true);
    connect(this, &QAbstractButton::clicked, this, [this] { m_menu->popup(mapToGlobal(QPoint(0, height() + 4))); });
}

} // namespace velmora
