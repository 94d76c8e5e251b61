#pragma once

#include "AppLanguage.h"

#include <QDateTime>
#include <QString>

namespace velmora {

// A short relative date ("3 days ago", "3일 전") in an interface language, through ICU: the
// largest calendar unit that differs (years, months, weeks, days, hours, minutes, seconds) between
// `now` and the date, in local time. One formatter per language is made on first use and kept.
// Main thread only.
namespace RelativeDateText {

// "" for an invalid date and for InstalledApp's distant past (an app with no known date).
QString text(const QDateTime &date, AppLanguage language, const QDateTime &now = QDateTime::currentDateTime());

} // namespace RelativeDateText
} // namespace velmora
