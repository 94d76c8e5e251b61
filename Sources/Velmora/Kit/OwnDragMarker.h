#pragma once

#include <QString>

class QMimeData;

namespace velmora {

// Every drag that leaves one of our drag regions carries this private format beside its file
// URLs, so the window can tell a drop of its own drag (to be refused) from a drop from outside.
namespace OwnDragMarker {

inline constexpr char mimeFormat[] = "application/x-velmora-drag";

void mark(QMimeData &mimeData);
bool isMarked(const QMimeData *mimeData);

} // namespace OwnDragMarker
} // namespace velmora
