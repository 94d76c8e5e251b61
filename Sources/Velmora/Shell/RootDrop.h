#pragma once

#include <QStringList>
#include <functional>

class QMimeData;
class QObject;

namespace velmora {

// What the window does with files dragged onto it.
namespace RootDrop {
// Drags that carry at least one local file, and that did not start in this process.
bool accepts(const QMimeData *data);
// Hands the dropped files' paths, in order, to `completion` in a later turn of the main event
// loop, while `context` lives.
void load(const QMimeData *data, QObject *context, std::function<void(const QStringList &paths)> completion);
} // namespace RootDrop

} // namespace velmora
