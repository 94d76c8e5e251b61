/*
 * Builds each colour and gradient afresh on every call, with no shared state. Named colours go
 * through srgb, directly or by way of white and black, and the gradients all go through
 * verticalGradient. Most surface and rim tones are white at low opacity, so how they look depends
 * on what lies beneath them.
 */
#include "VT.h"

namespace velmora::VT {

namespace {
QColor srgb(float r, float g, float b, float opacity = 1)
{
    return QColor::fromRgbF(r, g, b, opacity);
}
} // namespace

QColor white(qreal opacity) { return srgb(1, 1, 1, float(opacity)); }
QColor black(qreal opacity) { return srgb(0, 0, 0, float(opacity)); }

// Scales the alpha the colour already has and does not replace it: textSecondary at 0.5 ends up at
// 0.31, not 0.5.
QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QColor canvasTint() { return srgb(0.048f, 0.050f, 0.056f); }
QColor surfaceRecessed() { return black(0.32); }
QColor floatingChrome() { return srgb(0.105f, 0.108f, 0.120f, 0.95f); }
QColor footerBg() { return black(0.15); }
QColor primaryFillTop() { return srgb(0.915f, 0.920f, 0.935f); }
QColor primaryFillBottom() { return srgb(0.835f, 0.842f, 0.862f); }
QColor primaryFillHoverTop() { return srgb(0.958f, 0.962f, 0.976f); }
QColor primaryFillHoverBottom() { return srgb(0.880f, 0.888f, 0.908f); }
QColor primaryFill() { return srgb(0.880f, 0.886f, 0.904f); }
QColor primaryInk() { return srgb(0.062f, 0.066f, 0.076f); }
QColor coral() { return srgb(0.86f, 0.87f, 0.90f); }
QColor emerald() { return srgb(0.24f, 0.80f, 0.50f); }
QColor amber() { return srgb(0.93f, 0.70f, 0.30f); }
QColor hairline() { return white(0.065); }
QColor textPrimary() { return white(0.94); }
QColor textSecondary() { return white(0.62); }
QColor textTertiary() { return white(0.44); }

Spring stepSwitchSpring() { return Spring{0.3, 0.86, 0}; }

QLinearGradient verticalGradient(const QList<QColor> &colors)
{
    QLinearGradient gradient(0, 0, 0, 1);
    // In object mode the coordinates 0 to 1 span the bounding box of what is painted, so one
    // gradient serves shapes of any height.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    const qsizetype last = colors.size() - 1;
    // Three colours land at 0, 0.5 and 1. A single colour is put at 0, which avoids dividing by
    // zero. An empty list sets no stops, and Qt then falls back to black to white.
    for (qsizetype i = 0; i <= last; ++i)
        gradient.setColorAt(last > 0 ? qreal(i) / last : 0, colors[i]);
    return gradient;
}

// Three stops, brightest at the top as if lit from above; hovering raises all of them. A tint
// keeps its own alpha as a factor, so one at 0.5 starts at 0.26 when hovered instead of 0.52.
QLinearGradient specularRim(bool hovered, std::optional<QColor> tint)
{
    if (tint) {
        return hovered ? verticalGradient({withOpacity(*tint, 0.52), withOpacity(*tint, 0.24), withOpacity(*tint, 0.16)})
                       : verticalGradient({withOpacity(*tint, 0.38), withOpacity(*tint, 0.16), withOpacity(*tint, 0.10)});
    }
    return hovered ? verticalGradient({white(0.24), white(0.11), white(0.06)})
                   : verticalGradient({white(0.15), white(0.07), white(0.035)});
}

QLinearGradient surfaceGradient(bool hovered)
{
    return hovered ? verticalGradient({white(0.086), white(0.056)}) : verticalGradient({white(0.054), white(0.032)});
}

// The same idea as surfaceGradient with higher opacities in both states, so a raised surface
// stands out from a plain one.
QLinearGradient elevatedSurfaceGradient(bool hovered)
{
    return hovered ? verticalGradient({white(0.108), white(0.07)}) : verticalGradient({white(0.078), white(0.044)});
}

// Unlike the surface gradients this one is opaque: nothing beneath shows through.
QLinearGradient platinumGradient(bool hovered)
{
    return hovered ? verticalGradient({primaryFillHoverTop(), primaryFillHoverBottom()})
                   : verticalGradient({primaryFillTop(), primaryFillBottom()});
}

} // namespace velmora::VT
