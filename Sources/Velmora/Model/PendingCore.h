#pragma once

// TEMPORARY: the settings-window reader is still being written on another branch; until it lands
// every reading finds nothing.

#include "LivePaneSnapshot.h"
#include "PresetConfig.h"

#include <optional>

namespace velmora {

class Accessibility;

namespace SystemSettingsReader {
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &accessibility, const std::optional<PresetConfig> &config);
}

} // namespace velmora
