#pragma once

namespace velmora {

// How the views should animate the change the model just made. The model has no animation
// toolkit of its own; it hands the curve and timing over as data.
struct AnimationHint {
    enum class Curve { none, easeOut, easeInOut, spring };

    Curve curve = Curve::none;
    double duration = 0;   // seconds, for the eased curves
    double response = 0;   // seconds, for springs
    double damping = 0;    // damping fraction, for springs

    static AnimationHint none() { return {}; }
    static AnimationHint easeOut(double seconds) { return {Curve::easeOut, seconds, 0, 0}; }
    static AnimationHint easeInOut(double seconds) { return {Curve::easeInOut, seconds, 0, 0}; }
    static AnimationHint spring(double response, double damping) { return {Curve::spring, 0, response, damping}; }

    bool operator==(const AnimationHint &) const = default;
};

} // namespace velmora
