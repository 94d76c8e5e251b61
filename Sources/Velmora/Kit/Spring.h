#pragma once

namespace velmora {

// A spring animation as data: `response` is the period of the undamped spring in seconds,
// `dampingFraction` 1 is critical damping (no overshoot), below 1 it overshoots.
struct Spring {
    double response = 0.3;
    double dampingFraction = 0.86;
    double blendDuration = 0;

    // Progress from 0 towards 1 (it may overshoot) `seconds` after the start, from rest.
    double progress(double seconds) const;
    // When the remaining distance has dropped below a thousandth of the whole.
    double settlingSeconds() const;

    bool operator==(const Spring &) const = default;
};

} // namespace velmora
