/*
 * Derives the open permissions and the progress from the expected list and the granted ids.
 * Nothing is cached, so each call reflects the current fields, and the lists keep the order of
 * `expected`.
 */
#include "AppPermissionGap.h"

#include <algorithm>

namespace velmora {

namespace {
QList<PermissionDefinition> filtered(const QList<PermissionDefinition> &definitions, auto keep)
{
    QList<PermissionDefinition> result;
    std::copy_if(definitions.cbegin(), definitions.cend(), std::back_inserter(result), keep);
    return result;
}
} // namespace

QList<PermissionDefinition> AppPermissionGap::missing() const
{
    return filtered(expected, [&](const PermissionDefinition &p) { return !grantedIDs.contains(p.id); });
}

QList<PermissionDefinition> AppPermissionGap::missingDragSupported() const
{
    // Together with missingAppTriggered() this splits missing() in two: each open permission lands
    // in exactly one of the lists.
    return filtered(missing(), [](const PermissionDefinition &p) { return p.dragSupported; });
}

QList<PermissionDefinition> AppPermissionGap::missingAppTriggered() const
{
    return filtered(missing(), [](const PermissionDefinition &p) { return !p.dragSupported; });
}

qsizetype AppPermissionGap::completedCount() const
{
    // Counts over `expected`, so grants outside that list add nothing and the ratio stays within
    // 1: with 4 expected, 3 of them granted and 2 unrelated grants, it is 0.75.
    return std::count_if(expected.cbegin(), expected.cend(),
                         [&](const PermissionDefinition &p) { return grantedIDs.contains(p.id); });
}

double AppPermissionGap::completionRatio() const
{
    return expected.isEmpty() ? 1.0 : double(completedCount()) / double(expected.size());
}

size_t qHash(const AppPermissionGap &gap, size_t seed)
{
    return qHashMulti(seed, gap.app, gap.expected, gap.grantedIDs, gap.declaredIDs);
}

} // namespace velmora
