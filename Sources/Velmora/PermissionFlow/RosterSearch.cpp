#include "RosterSearch.h"

#include "AppSearchIndex.h"

namespace velmora::RosterSearch {

QList<InstalledApp> filter(const QList<InstalledApp> &apps, const QString &searchText)
{
    const QString trimmed = AppSearchIndex::trimmedQuery(searchText);
    if (trimmed.isEmpty())
        return apps;
    QList<InstalledApp> kept;
    for (const int index : AppSearchIndex(apps).matches(trimmed))
        kept.append(apps.at(index));
    return kept;
}

} // namespace velmora::RosterSearch
