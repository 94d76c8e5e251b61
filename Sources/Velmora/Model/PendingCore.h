/*
 * Gathers the shelf, gap and pane-matching functions in one namespace per task, with
 * AppPermissionGap as the result of the gap analysis. quickDeclarations can supply the
 * declarations that analyze takes. The pane functions share normalize, so names from
 * candidateNames can be tested directly against a row's label.
 */
#pragma once

// TEMPORARY: stand-ins for core pieces that are still being written on other branches (agent
// catalogue, gap analysis, pane matching, the settings-window reader). Deleted as each lands.

#include "AgentShelfState.h"
#include "AppInspector.h"
#include "DragProtectionReason.h"
#include "GapCoverageScope.h"
#include "GrantLogState.h"
#include "InstalledApp.h"
#include "LivePaneSnapshot.h"
#include "LivePermissionStatus.h"
#include "PresetConfig.h"
#include "UsageDeclaration.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace velmora {

// A forward declaration is enough here, since the class is used only by reference.
class Accessibility;

namespace AgentCatalog {
bool isAutoDetectedAgent(const InstalledApp &app, const std::optional<PresetConfig> &config);
QList<InstalledApp> resolveShelfApps(const QList<InstalledApp> &allApps, const std::optional<PresetConfig> &config,
                                     const AgentShelfState &state);
}

struct AppPermissionGap {
    InstalledApp app;
    // Holds each id once when filled by analyze, preset permissions first.
    QList<PermissionDefinition> expected;
    // May hold ids that are not in expected; completedCount ignores those.
    QSet<QString> grantedIDs;
    // Filled whatever the scope, with appleEvents already renamed to automation.
    QSet<QString> declaredIDs;
    int completedCount() const;
};

namespace PermissionGapAnalyzer {
AppPermissionGap analyze(const InstalledApp &app, const QList<UsageDeclaration> &declarations,
                         const PresetConfig &config, const GrantLogState &grants, GapCoverageScope scope);
QList<UsageDeclaration> quickDeclarations(const QString &appPath, const InfoPlistMappings &mappings);
}

namespace SystemSettingsPaneMatcher {
QString normalize(const QString &text);
// Without a configuration there are no titles to compare, so the result is nullopt.
std::optional<QString> permissionID(const QString &windowTitle, const std::optional<PresetConfig> &config = std::nullopt);
QSet<QString> candidateNames(const QString &appPath, const std::optional<QString> &knownName = std::nullopt);
// Normalises the label only; the names must already be normalised, as candidateNames returns them.
bool rowLabelMatchesCandidateNames(const QString &label, const QSet<QString> &candidateNames);
std::optional<DragProtectionReason> dragProtection(
    const QString &permissionID, LivePermissionStatus liveStatus, bool isMarkedGranted,
    const std::function<bool(const QString &permissionID)> &isBroaderPermissionActive);
}

namespace SystemSettingsReader {
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &accessibility, const std::optional<PresetConfig> &config);
}

} // namespace velmora
