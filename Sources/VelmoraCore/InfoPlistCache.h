#pragma once

#include <QString>
#include <QVariantMap>

namespace velmora {

// What the catalogue and the quick declarations read of the bundles' Info.plists, kept so that a
// rescan reads and parses only the files that changed. Only those entries are kept, so the cache
// stays small. A file seen before is stat'ed first and read again when its identity, size or
// times changed; a file not seen before is read at once, its stamp taken from the read. Failures
// are not kept. Thread-safe; bounded: past the bound the entries unused for longest go, an eighth
// at a time, so a catalogue larger than the bound still finds most of its entries.
class InfoPlistCache {
public:
    InfoPlistCache() = delete;

    static constexpr qsizetype maxEntries = 32768;

    // The "CFBundleIdentifier" entry and every entry whose key ends in "UsageDescription" of
    // AppInspector::readInfoPlist, which throws CoreError when the file cannot be read or is no
    // dictionary.
    static QVariantMap catalogueEntries(const QString &appPath);

    static void clear();
};

} // namespace velmora
