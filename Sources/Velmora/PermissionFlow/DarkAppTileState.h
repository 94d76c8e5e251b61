#pragma once

#include "DragProtectionReason.h"

#include <QString>
#include <optional>

namespace velmora {

class AppModel;

// How one stage tile looks and behaves for what the stage tells it: a pure function of the
// protection, the grant and the permission's kind (the selection and the drag add the white rim).
struct DarkAppTileState {
    enum class Badge { none, granted, covered, disabledInList };
    enum class Rim { neutral, white, amber, emerald };

    bool draggable = false;  // a drag region lies over the tile; otherwise a click only
    Badge badge = Badge::none;
    Rim rim = Rim::neutral;
    QString helpText;        // the tooltip, also the accessible description's state

    static DarkAppTileState derive(const AppModel &model, bool dragSupported, bool isSelected, bool isGranted,
                                   bool isDragging, const std::optional<DragProtectionReason> &protection);

    static QString badgeSymbol(Badge badge);

    bool operator==(const DarkAppTileState &) const = default;
};

} // namespace velmora
