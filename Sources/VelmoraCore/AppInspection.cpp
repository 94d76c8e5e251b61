/*
 * Turns the optional fields of an inspection into display text and into a hash; an absent field
 * selects another text and is not an error.
 */
#include "AppInspection.h"

#include "L10n.h"
#include "RecordHashing.h"

namespace velmora {

QString AppInspection::versionDescription() const
{
    // Two equal versions fall through to the single form: "3.1" with "3.1" gives "3.1", not "3.1
    // (3.1)".
    if (shortVersion && buildVersion && *shortVersion != *buildVersion)
        return *shortVersion + QStringLiteral(" (") + *buildVersion + QLatin1Char(')');
    if (shortVersion)
        return *shortVersion;
    if (buildVersion)
        return *buildVersion;
    return QStringLiteral("\u2014");
}

QString AppInspection::sandboxDescription() const
{
    if (!isSandboxed)
        return L10n::tr(QStringLiteral("core.sandbox.unknown"));
    return L10n::tr(*isSandboxed ? QStringLiteral("core.sandbox.sandboxed")
                                 : QStringLiteral("core.sandbox.unsandboxed"));
}

size_t qHash(const AppInspection &inspection, size_t seed)
{
    const AppInspection &i = inspection;
    // The defaulted operator== compares every member, so equal inspections hash alike; leaving a
    // new member out here would only cost more collisions.
    return RecordHashing::combine(seed, i.url, i.displayName, i.bundleIdentifier, i.shortVersion, i.buildVersion,
                                  i.minimumSystemVersion, i.executableName, i.declarations, i.isSandboxed,
                                  i.entitlementKeys, i.signingInfo, i.inspectionError);
}

} // namespace velmora
