#pragma once

#include "Spring.h"

#include <QColor>
#include <QLinearGradient>
#include <optional>

namespace velmora {

// The design tokens of the dark interface. Gradients run from the top edge to the bottom edge of
// whatever they fill or stroke (object-bounding coordinates), colours spread evenly.
namespace VT {

QColor white(qreal opacity);
QColor black(qreal opacity);
QColor withOpacity(QColor color, qreal opacity);

QColor canvasTint();
QColor surfaceRecessed();
QColor floatingChrome();
QColor footerBg();
QColor primaryFillTop();
QColor primaryFillBottom();
QColor primaryFillHoverTop();
QColor primaryFillHoverBottom();
QColor primaryFill();
QColor primaryInk();
QColor coral();
QColor emerald();
QColor amber();
QColor hairline();
QColor textPrimary();
QColor textSecondary();
QColor textTertiary();

Spring stepSwitchSpring();

// A top-to-bottom gradient through `colors`, spread evenly (0 and 1, or 0, 0.5 and 1, ...).
QLinearGradient verticalGradient(const QList<QColor> &colors);

// The rim of every raised control, stroked inside a shape's edge; no tint is the neutral rim.
QLinearGradient specularRim(bool hovered, std::optional<QColor> tint = std::nullopt);
QLinearGradient surfaceGradient(bool hovered);
QLinearGradient elevatedSurfaceGradient(bool hovered);
QLinearGradient platinumGradient(bool hovered);

} // namespace VT
} // namespace velmora
