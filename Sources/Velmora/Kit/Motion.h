#pragma once

#include "Spring.h"

#include <QEasingCurve>
#include <functional>

namespace velmora {

// How an animated value travels: its duration and the curve from time (0..1) to progress.
struct Motion {
    double seconds = 0;
    std::function<double(double)> curve;

    static Motion immediate();
    static Motion easeOut(double seconds);
    static Motion spring(const Spring &spring);
    // The standard ease-out cubic curve (0, 0) (0.58, 1) (1, 1).
    static QEasingCurve easeOutCurve();

    double progress(double timeFraction) const;
};

} // namespace velmora
