#pragma once

#include "AppInspector.h"
#include "AppPermissionGap.h"
#include "GapCoverageScope.h"
#include "GrantLogState.h"
#include "InstalledApp.h"
#include "PresetConfig.h"
#include "UsageDeclaration.h"

#include <QList>
#include <QString>

namespace velmora {

// Works out the expected, granted and declared permissions of one application. Reads only its
// arguments (quickDeclarations reads the bundle); any thread.
namespace PermissionGapAnalyzer {

// Expected: the default preset's ids (or the common AI ids), then the first matching known-app
// hint's extras, then, for coreAndInfoPlist, the declared permissions; each id at its first place.
// A declared permission the configuration lacks gets a stand-alone, app-triggered definition.
AppPermissionGap analyze(const InstalledApp &app, const QList<UsageDeclaration> &declarations,
                         const PresetConfig &config, const GrantLogState &grants, GapCoverageScope scope);

// The bundle's usage declarations (texts localised); empty when its Info.plist cannot be read.
QList<UsageDeclaration> quickDeclarations(const QString &appURL, const InfoPlistMappings &mappings);

} // namespace PermissionGapAnalyzer
} // namespace velmora
