#pragma once

#include <QString>

namespace velmora {

// Apple Events is granted in the Automation list, so "appleEvents" is read as "automation".
inline QString canonicalPermissionID(const QString &permissionID)
{
    return permissionID == QLatin1String("appleEvents") ? QStringLiteral("automation") : permissionID;
}

} // namespace velmora
