#include "LivePaneSnapshot.h"

#include "SystemSettingsPaneMatcher.h"

namespace velmora {

QStringList LivePaneSnapshot::permissionIDsShown() const
{
    return permissionID ? SystemSettingsPaneMatcher::permissionIDsShownOnPane(*permissionID) : QStringList();
}

std::optional<QList<LiveAppSwitchEntry>> LivePaneSnapshot::entries(const QString &requestedID,
                                                                   const std::optional<PresetConfig> &config) const
{
    if (!SystemSettingsPaneMatcher::windowTitleMatchesPermissionID(windowTitle, requestedID, config))
        return std::nullopt;

    // A pane that shows several lists (Screen Recording: the screen one, then the audio-only one)
    // shows each in a section of its own, in that order.
    const QStringList shown = permissionIDsShown();
    const qsizetype section = shown.size() > 1 ? shown.indexOf(requestedID) : -1;
    if (section == 0)
        return sections.isEmpty() ? QList<LiveAppSwitchEntry>() : sections.first();
    if (section > 0) {
        if (section >= sections.size())
            return std::nullopt;
        return sections.at(section);
    }

    QList<LiveAppSwitchEntry> joined;
    for (const QList<LiveAppSwitchEntry> &list : sections)
        joined.append(list);
    return joined;
}

} // namespace velmora
