/*
 * Decides which applications belong on the agent shelf, which permissions an application still
 * lacks, and how window titles, row labels and names are compared. The shelf joins pinned
 * applications with those whose bundle identifier or name fits a configured pattern. The gap
 * analysis builds a list of expected permissions from the preset and, if the scope asks for it,
 * the application's own declarations, then sets the marked grants beside it. The functions keep no
 * state between calls; what they need comes in as arguments or is read from disk.
 */
#include "PendingCore.h"

#include "AppCatalog.h"
#include "AppPath.h"
#include "Glob.h"

#include <QFileInfo>

namespace velmora {

namespace AgentCatalog {
// One matching pattern is enough. The bundle identifier is tried first and skipped when absent or
// empty; names are tried both as app.name and as the bundle's file name without its last suffix,
// so Foo.app is tested as Foo.
bool isAutoDetectedAgent(const InstalledApp &app, const std::optional<PresetConfig> &config)
{
    if (!config || !config->agentPatterns)
        return false;
    const QString stem = QFileInfo(app.url).completeBaseName();
    if (app.bundleIdentifier && !app.bundleIdentifier->isEmpty()) {
        for (const QString &pattern : config->agentPatterns->bundleIDPatterns)
            if (Glob::matches(pattern, *app.bundleIdentifier))
                return true;
    }
    for (const QString &pattern : config->agentPatterns->namePatterns)
        if (Glob::matches(pattern, app.name) || Glob::matches(pattern, stem))
            return true;
    return false;
}

// Pinned applications come first, in pinned order, then detected ones in the order of allApps.
// Hiding affects detection only: with A and C detected, C hidden, and B and C pinned, the result
// is B, C, A.
QList<InstalledApp> resolveShelfApps(const QList<InstalledApp> &allApps, const std::optional<PresetConfig> &config,
                                     const AgentShelfState &state)
{
    QSet<QString> hidden;
    // Stored paths are standardised because they are compared with app.id() as plain strings.
    for (const QString &path : state.hiddenPaths)
        hidden.insert(standardizedPath(path));
    QSet<QString> included;
    QList<InstalledApp> shelf;
    for (const InstalledApp &app : allApps) {
        if (!included.contains(app.id()) && !hidden.contains(app.id()) && isAutoDetectedAgent(app, config)) {
            shelf.append(app);
            included.insert(app.id());
        }
    }
    QList<InstalledApp> pinned;
    for (const QString &raw : state.pinnedPaths) {
        const QString path = standardizedPath(raw);
        // A pinned application that was already detected keeps its place in the shelf part, and a
        // path pinned twice is added once.
        if (included.contains(path))
            continue;
        auto it = std::find_if(allApps.cbegin(), allApps.cend(), [&](const InstalledApp &a) { return a.id() == path; });
        if (it != allApps.cend())
            pinned.append(*it);
        else if (AppCatalog::isAppBundle(path))
            pinned.append(AppCatalog::appFromDisk(path));
        else
            continue;
        included.insert(path);
    }
    return pinned + shelf;
}
} // namespace AgentCatalog

// Counts expected permissions only: with a, b and c expected and b and z granted, the result is 1.
int AppPermissionGap::completedCount() const
{
    int count = 0;
    for (const auto &definition : expected)
        count += grantedIDs.contains(definition.id) ? 1 : 0;
    return count;
}

namespace PermissionGapAnalyzer {
AppPermissionGap analyze(const InstalledApp &app, const QList<UsageDeclaration> &declarations,
                         const PresetConfig &config, const GrantLogState &grants, GapCoverageScope scope)
{
    AppPermissionGap gap{app, {}, {}, {}};
    QList<PermissionDefinition> declared;
    for (const auto &declaration : declarations) {
        // The declaration's name for this permission differs from the configuration's, so it is
        // renamed before it is looked up or recorded.
        const QString id = declaration.permissionID == QLatin1String("appleEvents") ? QStringLiteral("automation")
                                                                                   : declaration.permissionID;
        gap.declaredIDs.insert(id);
        // A declared permission the configuration does not know still gets an entry, made from its
        // id and declaration key.
        if (auto definition = config.permission(id))
            declared.append(*definition);
        else
            declared.append(PermissionDefinition{id, declaration.key, {}, {}, false, {}, {}, {}, {}, {}, {}});
    }
    // Keeps the expected list free of duplicates and passes over ids that have no definition in
    // the configuration.
    const auto append = [&](const QString &id) {
        if (auto definition = config.permission(id)) {
            if (std::none_of(gap.expected.cbegin(), gap.expected.cend(), [&](const auto &d) { return d.id == id; }))
                gap.expected.append(*definition);
        }
    };
    // A missing default preset and one without permissions both fall back to the common list.
    const auto preset = config.defaultPreset();
    for (const QString &id : (preset && !preset->permissionIDs.isEmpty()) ? preset->permissionIDs : config.aiCommonPermissionIDs)
        append(id);
    // Declared permissions follow the preset's, so the preset's order and definitions win where
    // both name the same id.
    if (scope == GapCoverageScope::coreAndInfoPlist) {
        for (const auto &definition : declared)
            if (std::none_of(gap.expected.cbegin(), gap.expected.cend(), [&](const auto &d) { return d.id == definition.id; }))
                gap.expected.append(definition);
    }
    gap.grantedIDs = grants.markedPermissions(app.url);
    return gap;
}

// An Info.plist that cannot be read gives the same empty list as one that declares nothing; no
// exception reaches the caller.
QList<UsageDeclaration> quickDeclarations(const QString &appPath, const InfoPlistMappings &mappings)
{
    try {
        return AppInspector::usageDeclarations(AppInspector::readInfoPlist(appPath), appPath, mappings);
    } catch (...) {
        return {};
    }
}
} // namespace PermissionGapAnalyzer

namespace SystemSettingsPaneMatcher {
// Titles, labels and names must all pass through here before they are compared: " Screen Recording
// " becomes "screenrecording". Only plain spaces are removed inside the text.
QString normalize(const QString &text)
{
    QString result = text.trimmed().toLower();
    result.remove(QLatin1Char(' '));
    return result;
}

// The first definition whose title or English title equals the window's wins, so the order of
// config->permissions settles ties.
std::optional<QString> permissionID(const QString &windowTitle, const std::optional<PresetConfig> &config)
{
    if (!config)
        return std::nullopt;
    for (const auto &definition : config->permissions)
        if (normalize(definition.title) == normalize(windowTitle)
            || normalize(definition.englishTitle.value_or(QString())) == normalize(windowTitle))
            return definition.id;
    return std::nullopt;
}

QSet<QString> candidateNames(const QString &appPath, const std::optional<QString> &knownName)
{
    QSet<QString> names{normalize(QFileInfo(appPath).completeBaseName())};
    if (knownName)
        names.insert(normalize(*knownName));
    return names;
}

bool rowLabelMatchesCandidateNames(const QString &label, const QSet<QString> &candidateNames)
{
    return candidateNames.contains(normalize(label));
}

// The order sets which reason is reported: what the live list shows outranks a marked grant, and a
// marked grant outranks cover by a broader permission. The callback runs only for audioCapture,
// after the other checks have found nothing.
std::optional<DragProtectionReason> dragProtection(
    const QString &permissionID, LivePermissionStatus liveStatus, bool isMarkedGranted,
    const std::function<bool(const QString &permissionID)> &isBroaderPermissionActive)
{
    if (liveStatus == LivePermissionStatus::enabled)
        return DragProtectionReason::liveEnabled();
    if (liveStatus == LivePermissionStatus::disabledInList)
        return DragProtectionReason::disabledInList();
    if (isMarkedGranted)
        return DragProtectionReason::markedGranted();
    if (permissionID == QLatin1String("audioCapture") && isBroaderPermissionActive(QStringLiteral("screenRecording")))
        return DragProtectionReason::coveredByPermission(QStringLiteral("screenRecording"));
    return std::nullopt;
}
} // namespace SystemSettingsPaneMatcher

namespace SystemSettingsReader {
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &, const std::optional<PresetConfig> &)
{
    return std::nullopt;
}
} // namespace SystemSettingsReader

} // namespace velmora
