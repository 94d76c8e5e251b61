#include "AppCatalog.h"

#include "AppInspector.h"
#include "AppNameOrder.h"
#include "AppPath.h"
#include "CoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace velmora {
namespace AppCatalog {

namespace {

const QString appSuffix = QStringLiteral(".app");

bool hasAppExtension(const QString &name)
{
    // A trailing slash does not change a path's extension.
    return QFileInfo(QDir::cleanPath(name)).suffix().toLower() == QLatin1String("app");
}

// Entry names in a stable order (the file system's own order differs between runs), hidden
// entries skipped. An entry name that is not valid UTF-8 comes back altered and no longer names
// anything on disk, so the later checks on the path skip it.
QStringList listEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

QString childPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

std::optional<QDateTime> validDate(const QDateTime &date)
{
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

std::optional<QString> bundleIdentifierOf(const QString &path)
{
    try {
        const QVariant value = AppInspector::readInfoPlist(path).value(QStringLiteral("CFBundleIdentifier"));
        if (value.typeId() == QMetaType::QString)
            return value.toString();
    } catch (const CoreError &) {
        // An unreadable Info.plist is an application without one.
    }
    return std::nullopt;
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
    const QFileInfo info(path);
    InstalledApp app;
    app.url = path;
    app.name = info.fileName();
    if (app.name.endsWith(appSuffix))
        app.name.chop(appSuffix.size());
    app.bundleIdentifier = bundleIdentifierOf(path);
    app.modifiedDate = validDate(info.lastModified());
    // Linux records no date of adding an entry to its folder.
    app.addedDate = std::nullopt;
    app.createdDate = validDate(info.birthTime());
    return app;
}

QList<InstalledApp> scan(const QStringList &roots)
{
    QList<InstalledApp> apps;
    QSet<QString> seen;
    const auto accept = [&](const QString &path) {
        if (!isAppBundle(path))
            return;
        const QString identity = standardizedPath(path);
        if (seen.contains(identity))
            return;
        seen.insert(identity);
        apps.append(appFromDisk(path));
    };

    for (const QString &root : roots) {
        for (const QString &name : listEntries(root)) {
            const QString path = childPath(root, name);
            if (hasAppExtension(name)) {
                accept(path);
                continue;
            }
            const QFileInfo info(path);
            if (!info.isDir() || info.isSymLink())
                continue;
            for (const QString &innerName : listEntries(path)) {
                if (hasAppExtension(innerName))
                    accept(childPath(path, innerName));
            }
        }
    }
    AppNameOrder::sort(apps);
    return apps;
}

QList<InstalledApp> recentlyChanged(const QList<InstalledApp> &apps, qsizetype limit)
{
    QList<InstalledApp> sorted = apps;
    std::stable_sort(sorted.begin(), sorted.end(), [](const InstalledApp &a, const InstalledApp &b) {
        return a.recencyDate() > b.recencyDate();
    });
    if (limit >= 0 && sorted.size() > limit)
        sorted.resize(limit);
    return sorted;
}

} // namespace AppCatalog
} // namespace velmora
