#pragma once

#include "UsageDeclaration.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// What one application bundle says about itself (Info.plist, entitlements, signature).
struct AppInspection {
    QString url;  // the bundle path as passed in
    QString displayName;
    std::optional<QString> bundleIdentifier;
    std::optional<QString> shortVersion;
    std::optional<QString> buildVersion;
    std::optional<QString> minimumSystemVersion;
    std::optional<QString> executableName;
    QList<UsageDeclaration> declarations;
    std::optional<bool> isSandboxed;  // absent: unknown
    QStringList entitlementKeys;
    std::optional<QString> signingInfo;
    std::optional<QString> inspectionError;  // set when the Info.plist could not be read

    // "1.2 (45)", "1.2", "45" or "—".
    QString versionDescription() const;
    // Localised in the current language.
    QString sandboxDescription() const;

    bool operator==(const AppInspection &) const = default;
};

size_t qHash(const AppInspection &inspection, size_t seed = 0);

} // namespace velmora
