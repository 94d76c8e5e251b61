#pragma once

#include <QSettings>
#include <memory>

namespace velmora {

// The application's standard user-defaults store, the file `filePath()`
// (normally ~/.config/Velmora/Velmora.ini). Every reader and writer of user defaults goes through
// this one place.
namespace UserDefaults {
QString filePath();

// When something other than a regular file of sane size sits at `filePath()` (a named pipe
// would block the start for ever, a link to a device would be read without end), the store
// lives in memory only for this run and the file is left as it is.
std::unique_ptr<QSettings> standard();
} // namespace UserDefaults

} // namespace velmora
