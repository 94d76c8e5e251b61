#pragma once

#include "DragProtectionReason.h"
#include "LivePermissionStatus.h"

#include <QColor>
#include <QString>
#include <optional>

namespace velmora {

// What the guide screen gives the drag card of one application on every sync.
struct HeroAppDragCardInputs {
    QString appURL;                 // the bundle path: its icon, and what is dragged
    QString appName;
    QString targetPermissionTitle;  // the permission's short title
    QColor accent;                  // accepted; the look does not read it
    bool isGranted = false;         // marked granted, or its switch read as on
    LivePermissionStatus liveStatus = LivePermissionStatus::unknown;
    std::optional<DragProtectionReason> dragProtection;
    std::optional<QString> coveredByTitle;  // short title of the covering permission
    bool isPinned = false;
    bool settingsOpened = false;

    bool operator==(const HeroAppDragCardInputs &) const = default;
};

// The card's own view state.
struct HeroAppDragCardViewState {
    bool hovering = false;
    bool isDragging = false;
    bool unlockedForRedrag = false;

    bool operator==(const HeroAppDragCardViewState &) const = default;
};

} // namespace velmora
