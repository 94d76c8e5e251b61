#pragma once

class QAbstractScrollArea;

namespace velmora {

// The kit's scroll indicator: a thin light handle on a clear track, no arrow buttons.
namespace DarkScrollBar {

void apply(QAbstractScrollArea *area);

} // namespace DarkScrollBar
} // namespace velmora
