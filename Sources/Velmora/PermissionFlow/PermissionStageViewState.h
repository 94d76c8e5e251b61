#pragma once

#include "PermissionRosterScope.h"

#include <QSet>
#include <QString>

namespace velmora {

// What the permission stage keeps of its own: kept across permissions, except the selection.
struct PermissionStageViewState {
    PermissionRosterScope rosterScope = PermissionRosterScope::agents;
    QString searchText;
    QSet<QString> selectedIDs;  // app identities

    bool operator==(const PermissionStageViewState &) const = default;
};

} // namespace velmora
