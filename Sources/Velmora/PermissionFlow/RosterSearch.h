#pragma once

#include "InstalledApp.h"

#include <QList>
#include <QString>

namespace velmora {

// The search of the permission stage and of the roster popover, by the same rules as the app
// picker's (AppSearchIndex): an empty query keeps every application, otherwise those whose name
// or bundle identifier contains it. The order is kept.
namespace RosterSearch {

QList<InstalledApp> filter(const QList<InstalledApp> &apps, const QString &searchText);

} // namespace RosterSearch
} // namespace velmora
