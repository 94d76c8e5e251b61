#include "RosterSearch.h"

namespace velmora::RosterSearch {

namespace {
bool isBlank(QChar c)
{
    // White space of the line only: spaces, tabs and the other space separators.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}
} // namespace

QString query(const QString &searchText)
{
    qsizetype first = 0;
    qsizetype last = searchText.size();
    while (first < last && isBlank(searchText.at(first)))
        ++first;
    while (last > first && isBlank(searchText.at(last - 1)))
        --last;
    return searchText.mid(first, last - first);
}

bool matches(const InstalledApp &app, const QString &query)
{
    return app.name.contains(query, Qt::CaseInsensitive)
        || app.bundleIdentifier.value_or(QString()).contains(query, Qt::CaseInsensitive);
}

QList<InstalledApp> filter(const QList<InstalledApp> &apps, const QString &searchText)
{
    const QString trimmed = query(searchText);
    if (trimmed.isEmpty())
        return apps;
    QList<InstalledApp> kept;
    for (const InstalledApp &app : apps) {
        if (matches(app, trimmed))
            kept.append(app);
    }
    return kept;
}

} // namespace velmora::RosterSearch
