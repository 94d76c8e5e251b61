#pragma once

#include "PermissionDefinition.h"

#include <QList>
#include <QString>
#include <optional>

namespace velmora {

class AppModel;

// What one permission tile of the picker shows.
struct PermissionMatrixTileInputs {
    PermissionDefinition permission;
    QString title;            // the short title
    QString englishSubtitle;  // the matrix subtitle
    QString helpText;         // the system-name note, else the why, else the title
    int grantedCount = 0;     // agents marked
    int totalAgents = 0;
    bool compact = false;

    bool operator==(const PermissionMatrixTileInputs &) const = default;
};

// One grid of the picker and its header.
struct PermissionPickerSection {
    QString title;
    QString subtitle;
    int count = 0;
    QList<PermissionMatrixTileInputs> tiles;

    bool operator==(const PermissionPickerSection &) const = default;
};

// The permission picker's content, worked out from the model in one pure step: the drag
// permissions, then those the app must ask for (absent when there are none), and the footer.
struct PermissionPickerState {
    PermissionPickerSection drag;
    std::optional<PermissionPickerSection> trigger;
    int totalPermissions = 0;
    int configuredPermissions = 0;  // permissions at least one agent is marked for
    QString footerTotal;
    std::optional<QString> footerCovered;

    static PermissionPickerState build(const AppModel &model);

    // The columns of each grid for the viewport's width.
    struct Columns {
        int drag = 2;
        int trigger = 2;
        bool operator==(const Columns &) const = default;
    };
    static Columns columns(qreal width, qsizetype triggerCount);

    bool operator==(const PermissionPickerState &) const = default;
};

} // namespace velmora
