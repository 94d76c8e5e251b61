#pragma once

class QMimeData;
class QString;

namespace velmora {

// Marks the data of drags that start in this process, so that our own window refuses them as
// drops: a card dropped back onto the window must not count as an application handed over.
// Every drag source of the application marks its QMimeData before QDrag::exec.
namespace OwnDragMarker {
const QString &mimeType();
void mark(QMimeData *data);
bool isMarked(const QMimeData *data);
} // namespace OwnDragMarker

} // namespace velmora
