#include "LivePaneSnapshot.h"

#include "SystemSettingsPaneMatcher.h"

namespace velmora {

std::optional<QList<LiveAppSwitchEntry>> LivePaneSnapshot::entries(const QString &requestedID,
                                                                   const std::optional<PresetConfig> &config) const
{
    if (!SystemSettingsPaneMatcher::windowTitleMatchesPermissionID(windowTitle, requestedID, config))
        return std::nullopt;

    // The Screen Recording pane shows two lists: the screen one first, the audio-only one second.
    if (permissionID == QLatin1String("screenRecording")) {
        if (requestedID == QLatin1String("audioCapture")) {
            if (sections.size() < 2)
                return std::nullopt;
            return sections.at(1);
        }
        if (requestedID == QLatin1String("screenRecording"))
            return sections.isEmpty() ? QList<LiveAppSwitchEntry>() : sections.first();
    }

    QList<LiveAppSwitchEntry> joined;
    for (const QList<LiveAppSwitchEntry> &section : sections)
        joined.append(section);
    return joined;
}

} // namespace velmora
