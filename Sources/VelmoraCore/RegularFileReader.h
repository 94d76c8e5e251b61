#pragma once

#include "FileStamp.h"

#include <QByteArray>
#include <QString>

namespace velmora {

// Reads a whole file that comes from outside the program (Info.plists, strings tables, the
// preset copy, state files, fixtures). Regular files only: the file is opened non-blocking, so a
// named pipe never waits for a writer, and its type is taken from the open descriptor, so nothing
// can swap it in between; a pipe, device, socket or folder is refused without reading. At most
// `maxBytes` are kept, so a huge file or a link to /dev/zero cannot fill the memory. A file that
// does not change meanwhile costs one open, one fstat and one read. Any thread.
class RegularFileReader {
public:
    static constexpr qsizetype defaultMaxBytes = 8 * 1024 * 1024;

    enum class Status { Read, Missing, NotRegularFile, TooLarge, Failed };

    struct Result {
        Status status = Status::Failed;
        QByteArray data;     // the whole file, when read
        QString reason;      // why it was not read, for the person (no file name)
        FileStamp stamp;     // of the file read, taken before reading: a later change shows in a new stamp

        bool isRead() const { return status == Status::Read; }
    };

    // Missing also covers a path through something that is no folder and a dangling link.
    static Result read(const QString &path, qsizetype maxBytes = defaultMaxBytes);
};

} // namespace velmora
