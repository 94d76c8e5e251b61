#pragma once

#include <optional>

namespace velmora {

// The segment under the pointer, and which way the pointer last moved between segments (the
// position figure rolls down after a move to a lower step).
struct SegmentHover {
    std::optional<int> index;
    bool countingDown = false;

    // The pointer is over `under` (none: over no segment, which changes nothing). Entering from
    // outside keeps the last direction.
    void moveTo(std::optional<int> under);
    void leave() { index.reset(); }

    bool operator==(const SegmentHover &) const = default;
};

} // namespace velmora
