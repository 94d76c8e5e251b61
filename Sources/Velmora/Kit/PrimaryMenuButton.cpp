/*
 * Asks TopBarChrome for the menu on each call instead of keeping a pointer, giving null when there
 * is no chrome. One translated string serves as both accessible name and tooltip.
 */
#include "PrimaryMenuButton.h"

#include "L10n.h"
#include "PlainText.h"
#include "TopBarChrome.h"

namespace velmora {

PrimaryMenuButton::PrimaryMenuButton(QWidget *parent) : MenuCapsuleButton(QStringLiteral("line.3.horizontal"), parent)
{
    retranslate();
}

QMenu *PrimaryMenuButton::menu() const
{
    TopBarChrome *chrome = TopBarChrome::of(this);
    return chrome ? chrome->primaryMenu() : nullptr;
}

void PrimaryMenuButton::retranslate()
{
    const QString name = L10n::tr(QStringLiteral("chrome.menu"), language());
    setAccessibleName(name);
    setToolTip(PlainText::toolTip(name));
}

} // namespace velmora
