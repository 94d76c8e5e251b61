#pragma once

#include "LivePaneSnapshot.h"
#include "PresetConfig.h"

#include <QSet>
#include <QString>
#include <optional>

namespace velmora {

class Accessibility;
class Workspace;

// Reads the front window of the running settings application, read-only, into one snapshot: its
// title, the privacy pane the title names and the application rows of each list with their
// switches. Keeps no state between calls; blocking (many inter-process reads); any thread.
namespace SystemSettingsReader {

// The accessibility descriptions of the settings sidebar in the interface languages; lists
// described so are never read as application lists. Compared exactly.
const QSet<QString> &sidebarDescriptions();

// None without trust, when the settings application is not running, has no readable window or
// the chosen window has no title. Never prompts for trust. Running applications come from the
// core's shared workspace.
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &accessibility,
                                                const std::optional<PresetConfig> &config);
// The same over a given workspace.
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &accessibility, Workspace &workspace,
                                                const std::optional<PresetConfig> &config);

} // namespace SystemSettingsReader
} // namespace velmora
