#pragma once

#include <QList>
#include <QString>

namespace velmora {

// Which applications the permission stage lists: the agent shelf, or every scanned application.
enum class PermissionRosterScope { agents, allApps };

namespace PermissionRosterScopes {

inline QList<PermissionRosterScope> allCases()
{
    return {PermissionRosterScope::agents, PermissionRosterScope::allApps};
}

inline QString rawValue(PermissionRosterScope scope)
{
    return scope == PermissionRosterScope::agents ? QStringLiteral("agents") : QStringLiteral("allApps");
}

} // namespace PermissionRosterScopes
} // namespace velmora
