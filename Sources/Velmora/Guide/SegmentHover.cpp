/*
 * Tracks the hovered segment and the direction: from 3 to 1 counts down.
 */
#include "SegmentHover.h"

namespace velmora {

void SegmentHover::moveTo(std::optional<int> under)
{
    if (!under || under == index)
        return;
    if (index)
        countingDown = *under < *index;
    index = under;
}

} // namespace velmora
