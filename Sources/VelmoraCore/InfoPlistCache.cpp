#include "InfoPlistCache.h"

#include "AppInspector.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>

namespace velmora {

namespace {

// What changes whenever the file is written, renamed over or replaced.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 changeSeconds = 0;
    qint64 changeNanoseconds = 0;
    qint64 modifySeconds = 0;
    qint64 modifyNanoseconds = 0;

    bool operator==(const FileStamp &) const = default;
};

struct Entry {
    FileStamp stamp;
    QVariantMap infoPlist;
};

constexpr qsizetype maxEntries = 4096;

QMutex cacheLock;
QHash<QString, Entry> &entries()
{
    static QHash<QString, Entry> cache;
    return cache;
}

std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileStamp{info.st_dev,          info.st_ino,          info.st_size,         info.st_ctim.tv_sec,
                     info.st_ctim.tv_nsec, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

QVariantMap selectCatalogueEntries(const QVariantMap &infoPlist)
{
    QVariantMap entries;
    for (auto it = infoPlist.cbegin(); it != infoPlist.cend(); ++it) {
        if (it.key() == QLatin1String("CFBundleIdentifier") || it.key().endsWith(QLatin1String("UsageDescription")))
            entries.insert(it.key(), it.value());
    }
    return entries;
}

} // namespace

QVariantMap InfoPlistCache::catalogueEntries(const QString &appPath)
{
    const QString plistPath = appPath + QStringLiteral("/Contents/Info.plist");
    // Taken before reading: a file that changes meanwhile gets a new stamp and is read again.
    const std::optional<FileStamp> stamp = stampOf(plistPath);
    if (stamp) {
        QMutexLocker locker(&cacheLock);
        const auto found = entries().constFind(plistPath);
        if (found != entries().cend() && found->stamp == *stamp)
            return found->infoPlist;
    }

    const QVariantMap infoPlist = selectCatalogueEntries(AppInspector::readInfoPlist(appPath));
    if (stamp) {
        QMutexLocker locker(&cacheLock);
        if (entries().size() >= maxEntries)
            entries().clear();
        entries().insert(plistPath, Entry{*stamp, infoPlist});
    }
    return infoPlist;
}

void InfoPlistCache::clear()
{
    QMutexLocker locker(&cacheLock);
    entries().clear();
}

} // namespace velmora
