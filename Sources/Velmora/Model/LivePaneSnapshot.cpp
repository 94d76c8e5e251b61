#include "LivePaneSnapshot.h"

#include "SystemSettingsPaneMatcher.h"

namespace velmora {

namespace {

const QString screenRecordingID = QStringLiteral("screenRecording");
const QString audioCaptureID = QStringLiteral("audioCapture");

} // namespace

QStringList LivePaneSnapshot::permissionIDsShown() const
{
    if (!permissionID)
        return {};
    return *permissionID == screenRecordingID ? QStringList{screenRecordingID, audioCaptureID} : QStringList{*permissionID};
}

std::optional<QList<LiveAppSwitchEntry>> LivePaneSnapshot::entries(const QString &requestedID,
                                                                   const std::optional<PresetConfig> &config) const
{
    if (!SystemSettingsPaneMatcher::windowTitleMatchesPermissionID(windowTitle, requestedID, config))
        return std::nullopt;

    // The Screen Recording pane shows two lists: the screen one first, the audio-only one second.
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
    for (const QList<LiveAppSwitchEntry> &section : sections)
        joined.append(section);
    return joined;
}

} // namespace velmora
