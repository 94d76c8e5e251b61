#include "RegularFileReader.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

using Result = RegularFileReader::Result;
using Status = RegularFileReader::Status;

Result failure(Status status, QString reason)
{
    return Result{status, QByteArray(), std::move(reason), FileStamp()};
}

Result failureFromErrno(int error)
{
    const Status status = error == ENOENT || error == ENOTDIR ? Status::Missing : Status::Failed;
    return failure(status, qt_error_string(error));
}

struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

} // namespace

RegularFileReader::Result RegularFileReader::read(const QString &path, qsizetype maxBytes)
{
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failureFromErrno(errno);
    const Descriptor descriptor{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failureFromErrno(errno);
    if (!S_ISREG(info.st_mode))
        return failure(Status::NotRegularFile, QStringLiteral("not a regular file"));
    // Worded only when it happens: most reads are of small files read whole.
    const auto tooLarge = [maxBytes] { return QStringLiteral("larger than %1 bytes").arg(maxBytes); };
    if (info.st_size > maxBytes)
        return failure(Status::TooLarge, tooLarge());

    // One byte more than the stated size, so that one short read both fills the buffer and shows
    // the end; a file that grows or shrinks meanwhile is read on until its real end.
    const qsizetype expected = qsizetype(info.st_size);
    QByteArray data(qMin(expected, maxBytes) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total == data.size()) {
            if (total > maxBytes)
                return failure(Status::TooLarge, tooLarge());
            data.resize(qMin(total * 2, maxBytes + 1));
        }
        const ssize_t count = ::read(fd, data.data() + total, size_t(data.size() - total));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return failureFromErrno(errno);
        }
        total += count;
        if (count == 0 || (total == expected && total < data.size()))
            break;
    }
    if (total > maxBytes)
        return failure(Status::TooLarge, tooLarge());
    data.truncate(total);
    return Result{Status::Read, std::move(data), QString(), FileStamp::of(info)};
}

} // namespace velmora
