/*
 * Builds the ready-made motions and evaluates them, mapping a fraction of the duration to
 * progress.
 */
#include "Motion.h"

#include <QPointF>

#include <algorithm>

namespace velmora {

Motion Motion::immediate()
{
    return Motion{0, [](double) { return 1.0; }};
}

QEasingCurve Motion::easeOutCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

Motion Motion::easeOut(double seconds)
{
    const QEasingCurve curve = easeOutCurve();
    return Motion{seconds, [curve](double t) { return curve.valueForProgress(t); }};
}

Motion Motion::spring(const Spring &spring)
{
    // The curve receives a fraction, the spring wants seconds: with 0.8 s to settle, 0.5 asks for
    // 0.4 s.
    const double seconds = spring.settlingSeconds();
    return Motion{seconds, [spring, seconds](double t) { return spring.progress(t * seconds); }};
}

double Motion::progress(double timeFraction) const
{
    // Returning exactly 1 at the end keeps a spring's residue from showing, and an empty curve is
    // never called.
    if (seconds <= 0 || !curve || timeFraction >= 1)
        return 1;
    return curve(std::max(timeFraction, 0.0));
}

} // namespace velmora
