#pragma once

#include "AccessibilityElement.h"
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
// switches. Keeps no state between calls but the memo a caller hands it; blocking (many
// inter-process reads); any thread.
namespace SystemSettingsReader {

// The accessibility descriptions of the settings sidebar in the interface languages; lists
// described so are never read as application lists. Compared exactly.
const QSet<QString> &sidebarDescriptions();

// None without trust, when the settings application is not running, has no readable window or
// the chosen window has no title. Never prompts for trust. Running applications come from
// `workspace`.
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &accessibility, Workspace &workspace,
                                                const std::optional<PresetConfig> &config);

// The last reading, kept for the next one by a caller that reads again and again (one reading at
// a time): over elements that never change, the same application element of the same process
// under the same configuration reads the same, so it is not walked again.
struct ReadingMemo {
    AccessibilityElement application;  // held, so that it can never be another element
    qint64 processIdentifier = 0;
    quint64 configGeneration = 0;
    std::optional<LivePaneSnapshot> snapshot;
};
// `configGeneration` tells configurations apart, as the caller counts them. Without a workspace,
// running applications come from the core's shared one.
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &accessibility, const std::optional<PresetConfig> &config,
                                                quint64 configGeneration, ReadingMemo &memo);
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &accessibility, Workspace &workspace,
                                                const std::optional<PresetConfig> &config, quint64 configGeneration,
                                                ReadingMemo &memo);

} // namespace SystemSettingsReader
} // namespace velmora
