/*
 * Works out what one application should be granted, what it declares and what the log marks as
 * granted. Declared ids are folded to their canonical form and resolved against the catalogue
 * first; the expected list is then filled in a fixed order of core ids, hint extras and declared
 * permissions, so earlier sources decide both position and definition. A second entry point
 * produces the declarations from the cached Info.plist entries of a bundle.
 */
#include "PermissionGapAnalyzer.h"

#include "BundleBaseName.h"
#include "CanonicalPermissionID.h"
#include "ChecklistBuilder.h"
#include "CoreError.h"
#include "InfoPlistCache.h"
#include "KnownAppHintMatch.h"

#include <algorithm>

namespace velmora {
namespace PermissionGapAnalyzer {

namespace {

// Returns a reference into `config`, which must outlive its use. A default preset with an empty id
// list counts as no preset, so the common AI ids step in.
const QStringList &coreIDs(const PresetConfig &config)
{
    const Preset *preset = config.findDefaultPreset();
    return preset && !preset->permissionIDs.isEmpty() ? preset->permissionIDs : config.aiCommonPermissionIDs;
}

QStringList extraIDs(const PresetConfig &config, const InstalledApp &app)
{
    const std::optional<KnownAppHint> hint =
        KnownAppHintMatch::firstMatching(config, app.bundleIdentifier, app.name, bundleBaseName(app.url));
    return hint ? hint->extraPermissionIDs.value_or(QStringList()) : QStringList();
}

// Compares ids only: a later definition with the same id but other texts is dropped.
void appendOnce(QList<PermissionDefinition> &expected, const PermissionDefinition &definition)
{
    const bool present = std::any_of(expected.cbegin(), expected.cend(),
                                     [&](const PermissionDefinition &p) { return p.id == definition.id; });
    if (!present)
        expected.append(definition);
}

} // namespace

AppPermissionGap analyze(const InstalledApp &app, const QList<UsageDeclaration> &declarations,
                         const PresetConfig &config, const GrantLogState &grants, GapCoverageScope scope)
{
    AppPermissionGap gap;
    gap.app = app;

    QList<PermissionDefinition> declared;
    for (const UsageDeclaration &declaration : declarations) {
        const QString permissionID = canonicalPermissionID(declaration.permissionID);
        // Recorded under either scope and for unknown permissions too, so this set can hold ids
        // that `expected` lacks.
        gap.declaredIDs.insert(permissionID);
        if (const PermissionDefinition *definition = config.findPermission(permissionID)) {
            declared.append(*definition);
            continue;
        }
        PermissionDefinition unknown = ChecklistBuilder::unknownDeclarationDefinition(declaration);
        unknown.id = permissionID;  // folded like the declared ids
        declared.append(std::move(unknown));
    }

    // Core and extra ids are taken as written: an id the catalogue lacks is skipped.
    for (const QString &permissionID : coreIDs(config) + extraIDs(config, app)) {
        if (const PermissionDefinition *definition = config.findPermission(permissionID))
            appendOnce(gap.expected, *definition);
    }
    if (scope == GapCoverageScope::coreAndInfoPlist) {
        for (const PermissionDefinition &definition : declared)
            appendOnce(gap.expected, definition);
    }

    gap.grantedIDs = grants.markedPermissions(app.url);
    return gap;
}

QList<UsageDeclaration> quickDeclarations(const QString &appURL, const InfoPlistMappings &mappings)
{
    // The declarations come only from the "...UsageDescription" entries, which the cache keeps.
    QVariantMap entries;
    try {
        entries = InfoPlistCache::catalogueEntries(appURL);
    } catch (const CoreError &) {
        // The result is the same as for a bundle that declares nothing.
        return {};
    }
    return AppInspector::usageDeclarations(entries, appURL, mappings);
}

} // namespace PermissionGapAnalyzer
} // namespace velmora
