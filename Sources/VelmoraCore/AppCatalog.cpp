#include "AppCatalog.h"

#include "InfoPlistCache.h"
#include "AppNameOrder.h"
#include "AppPath.h"
#include "CoreError.h"
#include "DirectoryListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimeZone>
#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace velmora {
namespace AppCatalog {

namespace {

const QString appSuffix = QStringLiteral(".app");

// The last path component ends in ".app" (any case) after a name of its own; a trailing slash
// does not change a path's extension.
bool hasAppExtension(QStringView path)
{
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QStringView name = path.sliced(slash + 1);
    return name.size() > 4 && name.endsWith(QLatin1String(".app"), Qt::CaseInsensitive);
}

struct FolderEntry {
    QString name;
    DirectoryListing::Kind kind;
};

// The entries in a stable order (the file system's own order differs between runs): by name, code
// unit by code unit; hidden entries skipped. An entry name that is not valid UTF-8 comes back
// altered and no longer names anything on disk, so the later checks on the path skip it.
QList<FolderEntry> listEntries(const QString &folder)
{
    QList<FolderEntry> entries;
    for (const DirectoryListing::Entry &entry : DirectoryListing::read(folder).value_or(QList<DirectoryListing::Entry>())) {
        if (!entry.name.startsWith('.'))
            entries.append(FolderEntry{QFile::decodeName(entry.name), entry.kind});
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry &a, const FolderEntry &b) { return a.name < b.name; });
    return entries;
}

// A real folder, not a link to one; the listing's type where it gives one, else a look at the path.
bool isPlainFolder(const QString &path, DirectoryListing::Kind kind)
{
    switch (kind) {
    case DirectoryListing::Kind::directory:
        return true;
    case DirectoryListing::Kind::symbolicLink:
    case DirectoryListing::Kind::other:
        return false;
    case DirectoryListing::Kind::unknown:
        break;
    }
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

QString childPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QVariantMap catalogueEntriesOf(const QString &path)
{
    try {
        return InfoPlistCache::catalogueEntries(path);
    } catch (const CoreError &) {
        // An unreadable Info.plist is an application without one.
        return {};
    }
}

std::optional<QString> bundleIdentifierIn(const QVariantMap &entries)
{
    const QVariant value = entries.value(QStringLiteral("CFBundleIdentifier"));
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return std::nullopt;
}

// What one stat of a bundle path tells (links followed, as for the directory test).
struct BundleStat {
    bool isDirectory = false;
    std::optional<QDateTime> modifiedDate;
    std::optional<QDateTime> createdDate;
};

QDateTime utcDate(const struct statx_timestamp &time)
{
    // UTC: a local-time conversion per bundle would cost more than the stat itself.
    return QDateTime::fromMSecsSinceEpoch(qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000, QTimeZone::utc());
}

std::optional<BundleStat> statBundle(const QString &path)
{
    struct statx info {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_TYPE | STATX_MTIME | STATX_BTIME, &info) != 0)
        return std::nullopt;
    BundleStat result;
    result.isDirectory = (info.stx_mask & STATX_TYPE) && S_ISDIR(info.stx_mode);
    if (info.stx_mask & STATX_MTIME)
        result.modifiedDate = utcDate(info.stx_mtime);
    // The birth time where the file system records one.
    if (info.stx_mask & STATX_BTIME)
        result.createdDate = utcDate(info.stx_btime);
    return result;
}

InstalledApp appRecord(const QString &path, const QString &fileName, const BundleStat &stat,
                       const QVariantMap &catalogueEntries)
{
    InstalledApp app;
    app.url = path;
    app.name = fileName;
    if (app.name.endsWith(appSuffix))
        app.name.chop(appSuffix.size());
    app.bundleIdentifier = bundleIdentifierIn(catalogueEntries);
    app.modifiedDate = stat.modifiedDate;
    // Linux records no date of adding an entry to its folder.
    app.addedDate = std::nullopt;
    app.createdDate = stat.createdDate;
    return app;
}

} // namespace

QStringList defaultRoots()
{
    return defaultRoots(QDir::homePath());
}

QStringList defaultRoots(const QString &homeDirectory)
{
    return {QStringLiteral("/Applications"), childPath(homeDirectory, QStringLiteral("Applications"))};
}

bool isAppBundle(const QString &path)
{
    return hasAppExtension(path) && QFileInfo(path).isDir();
}

InstalledApp appFromDisk(const QString &path)
{
    return appRecord(path, QFileInfo(QDir::cleanPath(path)).fileName(), statBundle(path).value_or(BundleStat()),
                     catalogueEntriesOf(path));
}

QList<InstalledApp> scan(const QStringList &roots)
{
    QList<InstalledApp> apps;
    for (ScannedApp &scanned : scanWithEntries(roots))
        apps.append(std::move(scanned.app));
    return apps;
}

QList<ScannedApp> scanWithEntries(const QStringList &roots)
{
    QList<InstalledApp> apps;
    QList<QVariantMap> entries;
    QSet<QString> seen;
    const auto accept = [&](const QString &folder, const QString &name) {
        const QString path = childPath(folder, name);
        const std::optional<BundleStat> stat = statBundle(path);
        if (!stat || !stat->isDirectory)
            return;
        const QString identity = standardizedPath(path);
        if (seen.contains(identity))
            return;
        seen.insert(identity);
        entries.append(catalogueEntriesOf(path));
        apps.append(appRecord(path, name, *stat, entries.last()));
    };

    for (const QString &root : roots) {
        for (const FolderEntry &entry : listEntries(root)) {
            if (hasAppExtension(entry.name)) {
                accept(root, entry.name);
                continue;
            }
            const QString path = childPath(root, entry.name);
            if (!isPlainFolder(path, entry.kind))
                continue;
            for (const FolderEntry &inner : listEntries(path)) {
                if (hasAppExtension(inner.name))
                    accept(path, inner.name);
            }
        }
    }
    QList<ScannedApp> sorted;
    sorted.reserve(apps.size());
    for (qsizetype position : AppNameOrder::sortedPositions(apps))
        sorted.append(ScannedApp{std::move(apps[position]), std::move(entries[position])});
    return sorted;
}

QList<InstalledApp> recentlyChanged(const QList<InstalledApp> &apps, qsizetype limit)
{
    // Only the first few are wanted: they are selected rather than the whole catalogue sorted,
    // each date worked out once; the position breaks ties, as a stable sort would keep them.
    struct Key {
        QDateTime date;
        qsizetype index;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(apps.size()));
    for (qsizetype i = 0; i < apps.size(); ++i)
        keys.push_back(Key{apps[i].recencyDate(), i});
    const auto newer = [](const Key &a, const Key &b) {
        return a.date > b.date || (!(b.date > a.date) && a.index < b.index);
    };
    const qsizetype count = limit >= 0 ? std::min(limit, apps.size()) : apps.size();
    std::partial_sort(keys.begin(), keys.begin() + count, keys.end(), newer);
    QList<InstalledApp> recent;
    recent.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        recent.append(apps[keys[size_t(i)].index]);
    return recent;
}

} // namespace AppCatalog
} // namespace velmora
