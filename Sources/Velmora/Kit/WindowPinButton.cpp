/*
 * Shows the pin state as a capsule button whose tilt, fill, rim and text follow one animated flag.
 * A click leaves the checked state alone; setPinned() moves the flag, the checked state and the
 * tooltip together.
 */
#include "WindowPinButton.h"

#include "Blend.h"
#include "KitFont.h"
#include "L10n.h"
#include "PlainText.h"
#include "VT.h"

namespace velmora {

namespace {
constexpr qreal unpinnedTilt = 35;
}

WindowPinButton::WindowPinButton(bool isPinned, QWidget *parent)
    : BarCapsuleButton(parent), m_pinned(new AnimatedFlag(this, Motion::spring({0.26, 0.8, 0}), isPinned))
{
    hoverFlag()->setMotion(Motion::easeOut(0.14));
    setCheckable(true);
    setChecked(isPinned);
    retranslate();
}

void WindowPinButton::setPinned(bool isPinned)
{
    if (isPinned == m_pinned->isOn())
        return;
    // The flag changes first because retranslate() picks the tooltip through isPinned().
    m_pinned->set(isPinned);
    setChecked(isPinned);
    retranslate();
}

void WindowPinButton::nextCheckState()
{
    // The model decides; the state comes back through setPinned().
}

void WindowPinButton::retranslate()
{
    const AppLanguage lang = language();
    setToolTip(PlainText::toolTip(L10n::tr(isPinned() ? QStringLiteral("common.unpinTooltip")
                                                      : QStringLiteral("common.pinTooltip"), lang)));
    setTitleText(L10n::tr(QStringLiteral("common.pin"), lang));
    // The label and the side inset depend on the pin state and the language, so the size hint may
    // have changed.
    updateGeometry();
}

qreal WindowPinButton::pinnedValue() const
{
    // Opacity and colour blends need a value from 0 to 1; label() reads the raw value for the tilt
    // instead.
    return qBound<qreal>(0, m_pinned->value(), 1);  // the spring may overshoot
}

qreal WindowPinButton::sideInset() const
{
    return isPinned() ? 0 : 10;
}

qreal WindowPinButton::fillOpacity() const
{
    const qreal hover = hoverValue();
    // Hover is blended within each pin state, then the pin value blends the two results: unpinned
    // runs from 0.055 to 0.11, pinned from 0.14 to 0.19.
    return Blend::mix(Blend::mix(0.055, 0.11, hover), Blend::mix(0.14, 0.19, hover), pinnedValue());
}

qreal WindowPinButton::rimLight() const
{
    // The stronger of the two wins, so hovering cannot brighten the rim of a fully pinned button
    // further.
    return qMax(pinnedValue(), hoverValue());
}

ContentRow WindowPinButton::label() const
{
    const QColor color = Blend::mix(VT::textSecondary(), VT::textPrimary(), rimLight());
    ContentRow row(5);
    // The tilt follows the spring, overshoot included.
    row.symbol(isPinned() ? QStringLiteral("pin.fill") : QStringLiteral("pin"), 11, color,
               unpinnedTilt * (1 - m_pinned->value()));
    if (!isPinned())
        row.text(title(), KitFont::system(11.5, QFont::Medium, language()), color);
    return row;
}

} // namespace velmora
