/*
 * Supplies the metrics, colours, background and shadow of the primary button. The methods keep no
 * state between calls: the result follows from the tone and the hover and press values passed in,
 * so a caller can ask again on each animation step.
 */
#include "VantelPrimaryButtonStyle.h"

#include "Blend.h"
#include "KitFont.h"
#include "ShapePainter.h"
#include "VT.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr qreal cornerRadius = 10;
constexpr qreal rimWidth = 0.75;
} // namespace

QFont VantelPrimaryButtonStyle::labelFont(AppLanguage language)
{
    return KitFont::system(13, QFont::DemiBold, language);
}

QMarginsF VantelPrimaryButtonStyle::labelInsets()
{
    return QMarginsF(16, 9.5, 16, 9.5);
}

QColor VantelPrimaryButtonStyle::labelColor(const ButtonBodyState &) const
{
    return VT::primaryInk();
}

void VantelPrimaryButtonStyle::paintBackground(QPainter &painter, const QRectF &rect, const ButtonBodyState &state) const
{
    if (tone == Tone::alabaster) {
        // Hover blends between two whole gradients, so the change is gradual and not a switch at
        // some point.
        ShapePainter::fill(painter, rect, cornerRadius,
                           Blend::mix(VT::platinumGradient(false), VT::platinumGradient(true), state.hovered));
        ShapePainter::strokeInside(painter, rect, cornerRadius,
                                   VT::verticalGradient({VT::white(0.6), VT::white(0.08), VT::white(0)}), rimWidth);
        return;
    }
    // Amber is the other tone. Both of its stops gain 0.08 opacity on hover: 0.9 becomes 0.98 and
    // 0.78 becomes 0.86.
    const QLinearGradient resting = VT::verticalGradient({VT::withOpacity(VT::amber(), 0.9), VT::withOpacity(VT::amber(), 0.78)});
    const QLinearGradient hovered = VT::verticalGradient({VT::withOpacity(VT::amber(), 0.98), VT::withOpacity(VT::amber(), 0.86)});
    ShapePainter::fill(painter, rect, cornerRadius, Blend::mix(resting, hovered, state.hovered));
    ShapePainter::strokeInside(painter, rect, cornerRadius, VT::white(0.28), rimWidth);
}

VantelPrimaryButtonStyle::Shadow VantelPrimaryButtonStyle::shadow(const ButtonBodyState &state) const
{
    const qreal p = state.pressed;
    // One press value moves all three parts together: at 0 the shadow is 0.3 black, radius 7,
    // offset 2.5; at 1 it is 0.14, 2 and 1.
    return Shadow{VT::black(Blend::mix(0.3, 0.14, p)), Blend::mix(7, 2, p), QPointF(0, Blend::mix(2.5, 1, p))};
}

qreal VantelPrimaryButtonStyle::opacity(const ButtonBodyState &state) const
{
    return Blend::mix(1, 0.92, state.pressed);
}

} // namespace velmora
