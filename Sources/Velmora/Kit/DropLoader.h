#pragma once

#include <QStringList>
#include <functional>

class QMimeData;

namespace velmora {

// Turns the items of a drop into file paths for the model.
namespace DropLoader {

// The absolute paths of the local file URLs in `mimeData`, in the order the drop lists them;
// other items (text, web and remote URLs) are skipped without an error.
QStringList localFilePaths(const QMimeData *mimeData);

// Reads `mimeData` at once (it is only valid during the drop event) and hands the paths to
// `completion` exactly once, in a later turn of the main thread's event loop, even when empty.
void loadURLs(const QMimeData *mimeData, std::function<void(const QStringList &paths)> completion);

} // namespace DropLoader
} // namespace velmora
