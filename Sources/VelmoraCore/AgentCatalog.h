#pragma once

#include "AgentPatternSet.h"
#include "AgentShelfState.h"
#include "InstalledApp.h"
#include "PresetConfig.h"

#include <QList>
#include <optional>

namespace velmora {

// Which applications are AI agents, and the agent shelf built from them. Keeps no state; every
// operation may run on any thread.
namespace AgentCatalog {

// The built-in name and bundle-identifier patterns of AI agent applications.
const AgentPatternSet &defaultPatterns();

// The built-in patterns united with the configuration's agentPatterns (duplicates dropped).
AgentPatternSet effectivePatterns(const std::optional<PresetConfig> &config);

// By bundle identifier when the app has a non-empty one, else (or when none matched) by its name
// or its bundle's file name without the extension.
bool isAutoDetectedAgent(const InstalledApp &app, const std::optional<PresetConfig> &config);
bool isAutoDetectedAgent(const InstalledApp &app, const AgentPatternSet &patterns);

// The detected agents that are not hidden, plus the pinned apps (pinning wins over hiding; a
// pinned bundle missing from allApps is read from disk, a missing one left out). Pinned ones come
// first; each group by name. Each identity appears once.
QList<InstalledApp> resolveShelfApps(const QList<InstalledApp> &allApps, const std::optional<PresetConfig> &config,
                                     const AgentShelfState &state);

} // namespace AgentCatalog
} // namespace velmora
