#pragma once

#include "LiveAppSwitchEntry.h"
#include "PresetConfig.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// One reading of the settings window: its title, the pane it shows and the rows of each list.
struct LivePaneSnapshot {
    QString windowTitle;
    std::optional<QString> permissionID;
    QList<QList<LiveAppSwitchEntry>> sections;

    // The permissions whose switches the pane shows: its own, and on the Screen Recording pane the
    // audio-only list's too; none when it is no permission's pane.
    QStringList permissionIDsShown() const;
    // The rows that speak for one permission; none when the window is not that permission's pane.
    std::optional<QList<LiveAppSwitchEntry>> entries(const QString &permissionID,
                                                     const std::optional<PresetConfig> &config) const;

    bool operator==(const LivePaneSnapshot &) const = default;
};

} // namespace velmora
