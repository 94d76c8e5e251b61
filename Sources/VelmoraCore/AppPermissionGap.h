#pragma once

#include "InstalledApp.h"
#include "PermissionDefinition.h"

#include <QList>
#include <QSet>
#include <QString>

namespace velmora {

// Which permissions one application is expected to need, which of them are marked granted and
// which it declares in its Info.plist.
struct AppPermissionGap {
    InstalledApp app;
    QList<PermissionDefinition> expected;  // core list, known-app extras, then declared; each id once
    QSet<QString> grantedIDs;              // every permission the grant log marks for the app
    QSet<QString> declaredIDs;             // "appleEvents" folded into "automation"

    QString id() const { return app.id(); }
    QList<PermissionDefinition> missing() const;
    QList<PermissionDefinition> missingDragSupported() const;
    QList<PermissionDefinition> missingAppTriggered() const;
    qsizetype completedCount() const;
    bool isComplete() const { return missing().isEmpty(); }
    // 1.0 when nothing is expected.
    double completionRatio() const;

    bool operator==(const AppPermissionGap &) const = default;
};

size_t qHash(const AppPermissionGap &gap, size_t seed = 0);

} // namespace velmora
