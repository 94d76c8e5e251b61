#pragma once

#include "InstalledApp.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace velmora {

// Finds the application bundles installed in the application folders. Keeps no state; every
// operation may run on any thread.
namespace AppCatalog {

// "/Applications" and "<home>/Applications", in this order; home is QDir::homePath().
QStringList defaultRoots();
QStringList defaultRoots(const QString &homeDirectory);

// Every bundle directly in a root or in one of its immediate (non-hidden, non-link) subfolders,
// once per identity (first discovery wins), sorted by name with AppNameOrder. Never fails:
// unlistable folders and unreadable Info.plists reduce what is found.
QList<InstalledApp> scan(const QStringList &roots);

// A bundle the scan found, with what it read of its Info.plist (InfoPlistCache::catalogueEntries;
// empty when unreadable), so that the declarations need not look the file up again.
struct ScannedApp {
    InstalledApp app;
    QVariantMap catalogueEntries;
};
// The same scan, with the entries.
QList<ScannedApp> scanWithEntries(const QStringList &roots);

// The `limit` newest applications by recencyDate, newest first; ties keep their input order.
QList<InstalledApp> recentlyChanged(const QList<InstalledApp> &apps, qsizetype limit);

// The path ends in ".app" (any case) and exists as a directory.
bool isAppBundle(const QString &path);

// The record of one bundle read from disk (dates, bundle identifier, display name), with `path`
// as its url. The caller has checked isAppBundle.
InstalledApp appFromDisk(const QString &path);

} // namespace AppCatalog
} // namespace velmora
