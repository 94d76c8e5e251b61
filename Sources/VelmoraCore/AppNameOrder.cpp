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
    std::stable_sort(apps.begin(), apps.end(), AppNameOrder());
}

} // namespace velmora
