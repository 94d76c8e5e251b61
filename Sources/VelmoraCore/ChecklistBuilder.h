#pragma once

#include "AppInspection.h"
#include "ChecklistItem.h"
#include "KnownAppHint.h"
#include "PermissionDefinition.h"
#include "Preset.h"
#include "PresetConfig.h"
#include "UsageDeclaration.h"

#include <QList>
#include <QString>
#include <optional>

namespace velmora {

// Turns an application's inspection and the configuration into a checklist of candidate
// permissions with their origins. Pure; any thread.
namespace ChecklistBuilder {

// Declared permissions first (in declaration order), then the common AI permissions, then the
// presets' permissions not yet listed, then the matching hint's extras; every item unselected.
QList<ChecklistItem> build(const AppInspection &inspection, const PresetConfig &config);

// The first known-application hint that matches the inspected application, or none.
std::optional<KnownAppHint> matchingHint(const AppInspection &inspection, const PresetConfig &config);

// Selects exactly the preset's permissions, plus the declared ones when the preset includes
// Info.plist findings.
QList<ChecklistItem> apply(const Preset &preset, QList<ChecklistItem> items);
// Applies the hint's preset (when the configuration has it), then also selects its extras.
QList<ChecklistItem> apply(const KnownAppHint &hint, const PresetConfig &config, QList<ChecklistItem> items);

// A readable title for an Info.plist key: "NSFooUsageDescription" gives
// "Foo (NSFooUsageDescription)".
QString friendlyUnknownTitle(const QString &infoPlistKey);

// The stand-alone definition of a declared permission the configuration does not know: titled by
// friendlyUnknownTitle, no pane anchor, not drag-capable, the generic tip.
PermissionDefinition unknownDeclarationDefinition(const UsageDeclaration &declaration);

} // namespace ChecklistBuilder
} // namespace velmora
