#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// Builds folder trees of application bundles for the catalogue tests, inside a test-owned folder.
namespace CatalogFixture {

// Each line of `layout`, relative to `base`: "Dir/Name.app/" makes a folder (a trailing slash),
// "Dir/File" an empty regular file, "Dir/Link -> target" a symbolic link to `target` (relative
// to the link's folder). Missing parent folders are made. Returns false when something failed.
bool build(const QString &base, const QStringList &layout);

// A bundle folder with "Contents/Info.plist" holding the string entries of `info` as XML.
bool makeBundle(const QString &bundlePath, const QVariantMap &info);

// An XML property list of a dictionary of string values.
QByteArray xmlPlist(const QVariantMap &info);

// Paths made absolute under `base`.
QStringList under(const QString &base, const QStringList &relativePaths);

} // namespace CatalogFixture
