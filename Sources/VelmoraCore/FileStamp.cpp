/*
 * Reduces a stat result to the fields that are compared, with ofPath() fetching the result and
 * of() converting it.
 */
#include "FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace velmora {

FileStamp FileStamp::of(const struct stat &info)
{
    // Positional values: the order must match the struct's fields, change time before modification
    // time.
    return FileStamp{quint64(info.st_dev),      quint64(info.st_ino),     qint64(info.st_size),
                     qint64(info.st_ctim.tv_sec), qint64(info.st_ctim.tv_nsec), qint64(info.st_mtim.tv_sec),
                     qint64(info.st_mtim.tv_nsec)};
}

std::optional<FileStamp> FileStamp::ofPath(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return of(info);
}

} // namespace velmora
