#include "PendingCore.h"

namespace velmora::SystemSettingsReader {

std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &, const std::optional<PresetConfig> &)
{
    return std::nullopt;
}

} // namespace velmora::SystemSettingsReader
