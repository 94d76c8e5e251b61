#pragma once

#include <QHashFunctions>
#include <QString>

namespace velmora {

// One "...UsageDescription" key of an application's Info.plist.
struct UsageDeclaration {
    QString key;           // the Info.plist key
    QString text;          // its value, or the application's own translation of it
    QString permissionID;  // the mapped permission id, else "declared:" + key
    bool isKnownKey = false;

    const QString &id() const { return key; }

    bool operator==(const UsageDeclaration &) const = default;
};

size_t qHash(const UsageDeclaration &declaration, size_t seed = 0);

} // namespace velmora
