/*
 * Brings bundle paths to one textual form without touching the disk for the path itself, returning
 * paths already in that form unchanged.
 */
#include "AppPath.h"

#include <QDir>

namespace velmora {

bool isCleanAbsolutePath(QStringView path)
{
    if (path.isEmpty() || path.front() != u'/')
        return false;
    if (path.size() == 1)
        return true;
    if (path.back() == u'/')
        return false;
    // Every part between slashes must be a real name: not empty, not "." and not "..".
    qsizetype partStart = 1;
    // Runs one step past the last character so that the end closes the final part: "/a/.." is
    // refused at i = 5.
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != u'/')
            continue;
        const QStringView part = path.sliced(partStart, i - partStart);
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
        partStart = i + 1;
    }
    return true;
}

QString standardizedPath(const QString &path)
{
    if (path.isEmpty() || isCleanAbsolutePath(path))
        return path;
    // A relative path is joined to the process's current directory, so its result depends on when
    // it is called.
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

} // namespace velmora
