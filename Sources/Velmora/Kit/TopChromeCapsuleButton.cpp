/*
 * Supplies the symbol, optional title, inset and hover look that BarCapsuleButton asks for through
 * its virtual methods. The title lives in the base class and the symbol here; label combines them
 * anew on each call, in a colour that follows the hover value.
 */
#include "TopChromeCapsuleButton.h"

#include "Blend.h"
#include "KitFont.h"
#include "VT.h"

namespace velmora {

TopChromeCapsuleButton::TopChromeCapsuleButton(const QString &symbol, const QString &title, QWidget *parent)
    : BarCapsuleButton(parent), m_symbol(symbol)
{
    setTitleText(title);
}

void TopChromeCapsuleButton::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

qreal TopChromeCapsuleButton::sideInset() const
{
    // Without a title there is no side inset, which keeps the symbol-only capsule from growing
    // wider.
    return title().isEmpty() ? 0 : 10;
}

qreal TopChromeCapsuleButton::fillOpacity() const
{
    // From 0.055 at rest to 0.11 at full hover.
    return Blend::mix(0.055, 0.11, hoverValue());
}

ContentRow TopChromeCapsuleButton::label() const
{
    const QColor color = Blend::mix(VT::textSecondary(), VT::textPrimary(), hoverValue());
    ContentRow row(4.5);
    row.symbol(m_symbol, 11, color);
    if (!title().isEmpty())
        row.text(title(), KitFont::system(12, QFont::Medium, language()), color);
    return row;
}

} // namespace velmora
