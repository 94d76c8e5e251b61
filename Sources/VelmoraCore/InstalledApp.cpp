#include "InstalledApp.h"

#include "AppPath.h"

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
    const auto date = [](const std::optional<QDateTime> &value) { return value.value_or(QDateTime()); };
    return qHashMulti(seed, app.url, app.name, app.bundleIdentifier.has_value(),
                      app.bundleIdentifier.value_or(QString()), date(app.modifiedDate),
                      date(app.addedDate), date(app.createdDate));
}

} // namespace velmora
