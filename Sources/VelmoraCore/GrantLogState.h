#pragma once

#include <QHashFunctions>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace velmora {

// The grant marks: for each permission id, the app identities marked as granted. Every path
// given to an operation is standardised first; stored paths are compared as they stand.
struct GrantLogState {
    QMap<QString, QStringList> byPermission;

    bool isMarked(const QString &permissionID, const QString &appPath) const;
    // As stored; empty for an unknown permission.
    QSet<QString> markedPaths(const QString &permissionID) const;
    QSet<QString> markedPermissions(const QString &appPath) const;

    // Keeps the list sorted and free of duplicates; writes the entry even when it stays empty.
    void mark(const QString &permissionID, const QStringList &appPaths);
    // Removes the entry once its list is empty.
    void unmark(const QString &permissionID, const QString &appPath);
    // Several marks and unmarks of one permission in one pass, the list sorted once: the same as
    // marking `marked` and then unmarking each of `unmarked` (paths in both end up unmarked).
    void update(const QString &permissionID, const QStringList &marked, const QStringList &unmarked);
    void toggle(const QString &permissionID, const QString &appPath);
    void clear(const QString &permissionID);

    bool operator==(const GrantLogState &) const = default;
};

inline size_t qHash(const GrantLogState &state, size_t seed = 0)
{
    for (auto it = state.byPermission.cbegin(); it != state.byPermission.cend(); ++it)
        seed = qHashMulti(seed, it.key(), it.value());
    return seed;
}

} // namespace velmora
