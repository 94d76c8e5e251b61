/*
 * Looks up and edits the grant marks, which are kept as one path list per permission id. An
 * incoming path is standardised before use, so it is compared in the form that marking stores.
 * Adding paths puts the list in code point order, which the duplicate removal depends on, and
 * toggle() picks between mark() and unmark() by asking isMarked().
 */
#include "GrantLogState.h"

#include "AppPath.h"
#include "CodePointOrder.h"

#include <QSet>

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
    // The map is keyed by permission, so finding those of one application means scanning every
    // list.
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
    // std::unique only drops neighbours, so equal paths must be sorted together first.
    sortByCodePoint(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    byPermission.insert(permissionID, paths);
}

void GrantLogState::unmark(const QString &permissionID, const QString &appPath)
{
    auto it = byPermission.find(permissionID);
    if (it == byPermission.end())
        return;
    // Removes all equal copies, as byPermission is public and may hold duplicates.
    it->removeAll(standardizedPath(appPath));
    if (it->isEmpty())
        byPermission.erase(it);
}

void GrantLogState::update(const QString &permissionID, const QStringList &marked, const QStringList &unmarked)
{
    if (marked.isEmpty() && unmarked.isEmpty())
        return;
    QSet<QString> removed;
    for (const QString &path : unmarked)
        removed.insert(standardizedPath(path));
    const auto existing = byPermission.constFind(permissionID);
    // With nothing to add and no entry, there is nothing to remove either.
    if (marked.isEmpty() && existing == byPermission.cend())
        return;
    QStringList paths = existing != byPermission.cend() ? *existing : QStringList();
    if (!marked.isEmpty()) {
        // A stored list is kept sorted, so the new paths are sorted alone and merged in; a list
        // that came unsorted from the file is sorted whole.
        const bool wasSorted = std::is_sorted(paths.cbegin(), paths.cend(), codePointLess);
        // Marks where the new paths begin. With [/a, /c] stored and /b, /c marked, the list
        // becomes [/a, /c, /b, /c], the tail is sorted, the merge gives [/a, /b, /c, /c] and
        // unique leaves [/a, /b, /c].
        const qsizetype stored = paths.size();
        for (const QString &path : marked)
            paths.append(standardizedPath(path));
        if (wasSorted) {
            std::stable_sort(paths.begin() + stored, paths.end(), codePointLess);
            std::inplace_merge(paths.begin(), paths.begin() + stored, paths.end(), codePointLess);
        } else {
            sortByCodePoint(paths);
        }
        paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    }
    // With only unmarks this is the sole change, so an unsorted list keeps its order.
    paths.removeIf([&](const QString &path) { return removed.contains(path); });
    // Empty only when something was unmarked, which removes the entry.
    if (paths.isEmpty())
        byPermission.remove(permissionID);
    else
        byPermission.insert(permissionID, paths);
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
