#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

struct stat;

namespace velmora {

// What changes whenever a file is written, renamed over or replaced: its device and inode, size,
// change time and modification time. Equal stamps mean a file read before is still the same.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 changeSeconds = 0;
    qint64 changeNanoseconds = 0;
    qint64 modifySeconds = 0;
    qint64 modifyNanoseconds = 0;

    bool operator==(const FileStamp &) const = default;

    static FileStamp of(const struct stat &info);
    // One stat of the path, links followed; none when it cannot be stat'ed.
    static std::optional<FileStamp> ofPath(const QString &path);
};

} // namespace velmora
