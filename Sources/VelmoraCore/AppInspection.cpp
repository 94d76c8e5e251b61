#include "AppInspection.h"

#include "L10n.h"

namespace velmora {

namespace {
template <typename T>
size_t hashOptional(const std::optional<T> &value, size_t seed)
{
    return value ? qHashMulti(seed, true, *value) : ::qHash(false, seed);
}
} // namespace

QString AppInspection::versionDescription() const
{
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
    seed = qHashMulti(seed, inspection.url, inspection.displayName);
    seed = hashOptional(inspection.bundleIdentifier, seed);
    seed = hashOptional(inspection.shortVersion, seed);
    seed = hashOptional(inspection.buildVersion, seed);
    seed = hashOptional(inspection.minimumSystemVersion, seed);
    seed = hashOptional(inspection.executableName, seed);
    seed = qHash(inspection.declarations, seed);
    seed = hashOptional(inspection.isSandboxed, seed);
    seed = qHash(inspection.entitlementKeys, seed);
    seed = hashOptional(inspection.signingInfo, seed);
    return hashOptional(inspection.inspectionError, seed);
}

} // namespace velmora
