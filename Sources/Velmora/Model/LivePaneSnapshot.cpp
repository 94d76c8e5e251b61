#include "LivePaneSnapshot.h"

#include "PendingCore.h"

namespace velmora {

namespace {
const QString screenRecordingID = QStringLiteral("screenRecording");
const QString audioCaptureID = QStringLiteral("audioCapture");
}

std::optional<QList<LiveAppSwitchEntry>> LivePaneSnapshot::entries(const QString &requestedID,
                                                                   const std::optional<PresetConfig> &config) const
{
    // The title is matched afresh with the configuration in force, not the one of the reading.
    const std::optional<QString> shownID = SystemSettingsPaneMatcher::permissionID(windowTitle, config);
    if (!shownID)
        return std::nullopt;
    if (*shownID != requestedID && !(*shownID == screenRecordingID && requestedID == audioCaptureID))
        return std::nullopt;

    // The Screen Recording pane lists screen capture first and audio-only capture second.
    if (permissionID == screenRecordingID) {
        if (requestedID == audioCaptureID) {
            if (sections.size() < 2)
                return std::nullopt;
            return sections.at(1);
        }
        if (requestedID == screenRecordingID)
            return sections.isEmpty() ? QList<LiveAppSwitchEntry>() : sections.first();
    }

    QList<LiveAppSwitchEntry> joined;
    for (const auto &section : sections)
        joined += section;
    return joined;
}

} // namespace velmora
