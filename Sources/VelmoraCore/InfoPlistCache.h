#pragma once

#include <QString>
#include <QVariantMap>

namespace velmora {

// The parsed Info.plists of the bundles read lately, so that a catalogue scan followed by the
// quick declarations of every application reads and parses each file once. Every use checks the
// file's identity, size and change time first, so an edited or replaced Info.plist is read again.
// Failures are not kept. Thread-safe; bounded.
class InfoPlistCache {
public:
    InfoPlistCache() = delete;

    // As AppInspector::readInfoPlist: throws CoreError when it cannot be read or is no dictionary.
    static QVariantMap readInfoPlist(const QString &appPath);

    static void clear();
};

} // namespace velmora
