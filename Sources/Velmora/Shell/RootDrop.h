#pragma once

class QMimeData;

namespace velmora {

// Which drags the window takes as drops.
namespace RootDrop {
// Drags that carry at least one local file and did not start in this process: a card of ours
// dropped back onto the window must not count as an application handed over.
bool accepts(const QMimeData *data);
} // namespace RootDrop

} // namespace velmora
