#include "AppNameOrder.h"

#include <QLocale>
#include <algorithm>

namespace velmora {

namespace {
// The "C" locale collates by code point only, without numeric runs; English gives the file
// manager's order for ASCII names there.
QLocale collationLocale()
{
    const QLocale system;
    return system.language() == QLocale::C ? QLocale(QLocale::English) : system;
}
} // namespace

AppNameOrder::AppNameOrder() : m_collator(collationLocale())
{
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int AppNameOrder::compare(const QString &a, const QString &b) const
{
    return m_collator.compare(a, b);
}

void AppNameOrder::sort(QList<InstalledApp> &apps)
{
    QList<InstalledApp> sorted;
    sorted.reserve(apps.size());
    for (qsizetype position : sortedPositions(apps))
        sorted.append(std::move(apps[position]));
    apps = std::move(sorted);
}

QList<qsizetype> AppNameOrder::sortedPositions(const QList<InstalledApp> &apps)
{
    // One sort key per name instead of a collation per comparison.
    const AppNameOrder order;
    QList<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(apps.size());
    for (qsizetype i = 0; i < apps.size(); ++i)
        keys.append({order.m_collator.sortKey(apps[i].name), i});
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    QList<qsizetype> positions;
    positions.reserve(keys.size());
    for (const auto &key : keys)
        positions.append(key.second);
    return positions;
}

} // namespace velmora
