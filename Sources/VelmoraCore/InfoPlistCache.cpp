/*
 * Remembers selected Info.plist entries per plist path, together with the stamp of the file they
 * were read from. A lookup copies the stamp under the lock, checks the file without it, and locks
 * again to take the entry or to store a fresh read. The map and the use clock are shared by all
 * threads and change only under cacheLock.
 */
#include "InfoPlistCache.h"

#include "AppInspector.h"
#include "FileStamp.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

struct Entry {
    FileStamp stamp;
    QVariantMap infoPlist;
    quint64 lastUse = 0;
};

QMutex cacheLock;
// Guarded by cacheLock.
QHash<QString, Entry> &entries()
{
    static QHash<QString, Entry> cache;
    return cache;
}
// Goes up by one under the lock at each hit or insert, so no two entries share a lastUse.
quint64 useClock = 0;

bool isCatalogueKey(QByteArrayView key)
{
    return key == "CFBundleIdentifier" || key.endsWith("UsageDescription");
}

QVariantMap selectCatalogueEntries(const QVariantMap &infoPlist)
{
    QVariantMap entries;
    for (auto it = infoPlist.cbegin(); it != infoPlist.cend(); ++it) {
        if (isCatalogueKey(it.key().toUtf8()))
            entries.insert(it.key(), it.value());
    }
    return entries;
}

// Drops the eighth of the entries unused for longest. Called with the lock held.
void evictOldest()
{
    QHash<QString, Entry> &cache = entries();
    std::vector<quint64> uses;
    uses.reserve(size_t(cache.size()));
    for (const Entry &entry : std::as_const(cache))
        uses.push_back(entry.lastUse);
    // With 32768 entries the cut is index 4096, and exactly the 4096 entries with smaller values
    // go. The map must not be empty, since the cut is dereferenced.
    const auto cut = uses.begin() + qsizetype(uses.size()) / 8;
    std::nth_element(uses.begin(), cut, uses.end());
    const quint64 oldestKept = *cut;
    cache.removeIf([&](const QHash<QString, Entry>::iterator &it) { return it->lastUse < oldestKept; });
}

} // namespace

QVariantMap InfoPlistCache::catalogueEntries(const QString &appPath)
{
    const QString plistPath = appPath + QStringLiteral("/Contents/Info.plist");
    std::optional<FileStamp> known;
    {
        QMutexLocker locker(&cacheLock);
        const auto found = entries().constFind(plistPath);
        if (found != entries().cend())
            known = found->stamp;
    }
    if (known && FileStamp::ofPath(plistPath) == known) {
        QMutexLocker locker(&cacheLock);
        const auto found = entries().find(plistPath);
        // The entry may have been evicted, cleared or replaced while the lock was free, so it must
        // still carry the stamp just checked.
        if (found != entries().end() && found->stamp == *known) {
            found->lastUse = ++useClock;
            return found->infoPlist;
        }
    }

    FileStamp readStamp;
    // Only the wanted entries are converted; the text form's parser gives all, selected here.
    const QVariantMap infoPlist =
        selectCatalogueEntries(AppInspector::readInfoPlist(appPath, &readStamp, isCatalogueKey));
    // Locked only after the read, so a slow disk does not block other threads. A read that throws
    // never gets here and stores nothing.
    QMutexLocker locker(&cacheLock);
    if (entries().size() >= maxEntries)
        evictOldest();
    entries().insert(plistPath, Entry{readStamp, infoPlist, ++useClock});
    return infoPlist;
}

void InfoPlistCache::clear()
{
    QMutexLocker locker(&cacheLock);
    entries().clear();
}

} // namespace velmora
