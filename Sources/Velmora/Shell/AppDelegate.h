#pragma once

#include <QStringList>
#include <optional>

namespace velmora {

// What the application does with the documents it is opened with: those named on its command
// line, and those a second launch hands over.
namespace AppDelegate {
// The positional arguments (not option words, not their values), made absolute against
// `workingDirectory`, in order. `arguments` starts with the program's own path.
QStringList documentArguments(const QStringList &arguments, const QString &workingDirectory);
// What a later launch handed over is outside input: only absolute paths count, cleaned of "."
// and ".." parts; anything else (relative paths, empty entries) is dropped.
QStringList documentsFromLaterLaunch(const QStringList &received);
// The first application bundle among the paths; the rest are ignored, bundles included.
std::optional<QString> firstAppBundle(const QStringList &paths);
// Posts "VelmoraOpenApp" with the file URL of that first bundle; nothing when there is none.
void openDocuments(const QStringList &paths);
} // namespace AppDelegate

} // namespace velmora
