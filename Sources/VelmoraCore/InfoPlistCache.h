#pragma once

#include <QString>
#include <QVariantMap>

namespace velmora {

// What the catalogue and the quick declarations read of the bundles' Info.plists, kept so that a
// scan followed by the declarations of every application reads and parses each file once. Only
// those entries are kept, so the cache stays small. Every use checks the file's identity, size and
// change time first, so an edited or replaced Info.plist is read again. Failures are not kept.
// Thread-safe; bounded.
class InfoPlistCache {
public:
    InfoPlistCache() = delete;

    // The "CFBundleIdentifier" entry and every entry whose key ends in "UsageDescription" of
    // AppInspector::readInfoPlist, which throws CoreError when the file cannot be read or is no
    // dictionary.
    static QVariantMap catalogueEntries(const QString &appPath);

    static void clear();
};

} // namespace velmora
