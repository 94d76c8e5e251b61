#pragma once

#include <QColor>
#include <QLinearGradient>

namespace velmora {

// In-between paint values for looks that ease from one state to another (t from 0 to 1).
namespace Blend {

qreal mix(qreal from, qreal to, qreal t);
QColor mix(const QColor &from, const QColor &to, qreal t);
// Stop by stop; both gradients need the same stops (as the VT gradients of one kind have).
QLinearGradient mix(const QLinearGradient &from, const QLinearGradient &to, qreal t);

} // namespace Blend
} // namespace velmora
