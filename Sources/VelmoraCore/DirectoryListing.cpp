/*
 * Lists a folder through raw getdents64 calls: read() opens it, refills one buffer until the
 * kernel returns 0, and turns each record into an Entry through kindOf().
 */
#include "DirectoryListing.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstddef>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace velmora::DirectoryListing {

namespace {

Kind kindOf(unsigned char type)
{
    switch (type) {
    case DT_DIR:
        return Kind::directory;
    case DT_LNK:
        return Kind::symbolicLink;
    case DT_UNKNOWN:
        return Kind::unknown;
    default:
        return Kind::other;
    }
}

} // namespace

std::optional<QList<Entry>> read(const QString &folder)
{
    int fd;
    // O_DIRECTORY makes the open fail for anything but a folder; a signal only causes another try.
    do {
        fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    QList<Entry> entries;
    alignas(dirent64) std::array<char, 32 * 1024> buffer;
    for (;;) {
        const ssize_t count = ::getdents64(fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        // A failure part-way discards the entries read so far, so a caller never gets a partial
        // list.
        if (count < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0)
            break;
        for (ssize_t offset = 0; offset < count;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer.data() + offset);
            // Records vary in length, so the step is d_reclen, not sizeof(dirent64).
            offset += entry->d_reclen;
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                entries.append(Entry{name, kindOf(entry->d_type)});
        }
    }
    ::close(fd);
    return entries;
}

} // namespace velmora::DirectoryListing
