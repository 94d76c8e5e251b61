#include "GrantLogState.h"

#include "AppPath.h"
#include "CodePointOrder.h"

#include <algorithm>

namespace velmora {

bool GrantLogState::isMarked(const QString &permissionID, const QString &appPath) const
{
    return byPermission.value(permissionID).contains(standardizedPath(appPath));
}

QSet<QString> GrantLogState::markedPaths(const QString &permissionID) const
{
    const QStringList paths = byPermission.value(permissionID);
    return QSet<QString>(paths.cbegin(), paths.cend());
}

QSet<QString> GrantLogState::markedPermissions(const QString &appPath) const
{
    const QString path = standardizedPath(appPath);
    QSet<QString> permissions;
    for (auto it = byPermission.cbegin(); it != byPermission.cend(); ++it) {
        if (it.value().contains(path))
            permissions.insert(it.key());
    }
    return permissions;
}

void GrantLogState::mark(const QString &permissionID, const QStringList &appPaths)
{
    QStringList paths = byPermission.value(permissionID);
    for (const QString &path : appPaths)
        paths.append(standardizedPath(path));
    sortByCodePoint(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    byPermission.insert(permissionID, paths);
}

void GrantLogState::unmark(const QString &permissionID, const QString &appPath)
{
    auto it = byPermission.find(permissionID);
    if (it == byPermission.end())
        return;
    it->removeAll(standardizedPath(appPath));
    if (it->isEmpty())
        byPermission.erase(it);
}

void GrantLogState::toggle(const QString &permissionID, const QString &appPath)
{
    if (isMarked(permissionID, appPath))
        unmark(permissionID, appPath);
    else
        mark(permissionID, {appPath});
}

void GrantLogState::clear(const QString &permissionID)
{
    byPermission.remove(permissionID);
}

} // namespace velmora
