#include "Blend.h"

namespace velmora::Blend {

qreal mix(qreal from, qreal to, qreal t)
{
    return from + (to - from) * t;
}

QColor mix(const QColor &from, const QColor &to, qreal t)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(mix(a.redF(), b.redF(), t)), float(mix(a.greenF(), b.greenF(), t)),
                            float(mix(a.blueF(), b.blueF(), t)), float(mix(a.alphaF(), b.alphaF(), t)));
}

QLinearGradient mix(const QLinearGradient &from, const QLinearGradient &to, qreal t)
{
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    QLinearGradient result = from;
    const QGradientStops a = from.stops();
    const QGradientStops b = to.stops();
    if (a.size() != b.size())
        return t < 0.5 ? from : to;
    QGradientStops stops;
    for (qsizetype i = 0; i < a.size(); ++i)
        stops.append({mix(a[i].first, b[i].first, t), mix(a[i].second, b[i].second, t)});
    result.setStops(stops);
    return result;
}

} // namespace velmora::Blend
