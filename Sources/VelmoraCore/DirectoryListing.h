#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace velmora {

// The entries of one folder, read with one open, the directory reads it takes and one close: no
// stat per entry, the type comes with the listing where the file system gives it. "." and ".."
// are left out; names are the raw bytes, in the file system's own order. Any thread.
namespace DirectoryListing {

enum class Kind { directory, symbolicLink, other, unknown };

struct Entry {
    QByteArray name;
    Kind kind = Kind::unknown;
};

// None when the folder cannot be opened or read.
std::optional<QList<Entry>> read(const QString &folder);

} // namespace DirectoryListing
} // namespace velmora
