/*
 * Supplies the metrics, colours and background of the secondary button from its active flag and
 * the hover and press values. While active is set, those values change nothing.
 */
#include "VantelSecondaryButtonStyle.h"

#include "Blend.h"
#include "KitFont.h"
#include "ShapePainter.h"
#include "VT.h"

namespace velmora {

namespace {
constexpr qreal cornerRadius = 10;
}

QFont VantelSecondaryButtonStyle::labelFont(AppLanguage language)
{
    return KitFont::system(13, QFont::Medium, language);
}

QMarginsF VantelSecondaryButtonStyle::labelInsets()
{
    return QMarginsF(13, 9.5, 13, 9.5);
}

QColor VantelSecondaryButtonStyle::labelColor(const ButtonBodyState &state) const
{
    if (active)
        return VT::textPrimary();
    return VT::withOpacity(VT::textPrimary(), Blend::mix(0.84, 0.96, state.hovered));
}

void VantelSecondaryButtonStyle::paintBackground(QPainter &painter, const QRectF &rect, const ButtonBodyState &state) const
{
    // Hover is blended first and press second, so a full press ends at 0.12 whether or not the
    // pointer is over the button. Active stays at 0.13, just above that.
    const qreal fill = active ? 0.13 : Blend::mix(Blend::mix(0.055, 0.095, state.hovered), 0.12, state.pressed);
    ShapePainter::fill(painter, rect, cornerRadius, VT::white(fill));
    // An active button borrows the fully hovered rim.
    const qreal rimHover = active ? 1 : state.hovered;
    ShapePainter::strokeInside(painter, rect, cornerRadius,
                               Blend::mix(VT::specularRim(false), VT::specularRim(true), rimHover), 0.75);
}

} // namespace velmora
