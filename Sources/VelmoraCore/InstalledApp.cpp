/*
 * Derives an app's identity, recency and hash. Equality and qHash use the url as found, so two
 * spellings of one bundle can share an id() and still be unequal records.
 */
#include "InstalledApp.h"

#include "AppPath.h"
#include "RecordHashing.h"

#include <QHashFunctions>
#include <QTimeZone>

namespace velmora {

QString InstalledApp::id() const
{
    return standardizedPath(url);
}

QDateTime InstalledApp::recencyDate() const
{
    std::optional<QDateTime> newest;
    for (const auto &date : {modifiedDate, addedDate, createdDate}) {
        // Absent dates are skipped: modified 3 May, added 5 May and no creation date gives 5 May.
        if (date && (!newest || *date > *newest))
            newest = date;
    }
    return newest.value_or(distantPast());
}

QDateTime InstalledApp::distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
}

size_t qHash(const InstalledApp &app, size_t seed)
{
    return RecordHashing::combine(seed, app.url, app.name, app.bundleIdentifier, app.modifiedDate, app.addedDate,
                                  app.createdDate);
}

} // namespace velmora
