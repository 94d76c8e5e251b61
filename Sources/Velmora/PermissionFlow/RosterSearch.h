#pragma once

#include "InstalledApp.h"

#include <QList>
#include <QString>

namespace velmora {

// The search of the permission stage and of the roster popover: the text trimmed of spaces and
// tabs (line breaks count as text); an empty query keeps every application, otherwise those whose
// name or bundle identifier contains it, ignoring case. The order is kept.
namespace RosterSearch {

QString query(const QString &searchText);
bool matches(const InstalledApp &app, const QString &query);
QList<InstalledApp> filter(const QList<InstalledApp> &apps, const QString &searchText);

} // namespace RosterSearch
} // namespace velmora
