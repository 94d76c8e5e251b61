/*
 * Evaluates a damped spring in closed form, so any moment can be asked for without stepping
 * through earlier ones. Both methods derive their speed from the response through
 * angularFrequency().
 */
#include "Spring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {
double angularFrequency(double response)
{
    // The floor keeps a zero or negative response from dividing by zero.
    return 2 * std::numbers::pi / std::max(response, 1e-3);
}
} // namespace

double Spring::progress(double seconds) const
{
    if (seconds <= 0)
        return 0;
    const double omega = angularFrequency(response);
    const double zeta = std::max(dampingFraction, 0.0);
    double remaining;
    if (zeta < 1) {
        const double damped = omega * std::sqrt(1 - zeta * zeta);
        remaining = std::exp(-zeta * omega * seconds)
                  * (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
    } else {
        remaining = (1 + omega * seconds) * std::exp(-omega * seconds);  // critical (or more)
    }
    return 1 - remaining;
}

double Spring::settlingSeconds() const
{
    const double omega = angularFrequency(response);
    // The lower bound keeps the time finite for an undamped spring. Response 0.3 and damping 0.86
    // give a decay of about 18, so about 0.38 seconds.
    const double decay = std::clamp(dampingFraction, 0.05, 1.0) * omega;
    return std::log(1000.0) / decay;
}

} // namespace velmora
