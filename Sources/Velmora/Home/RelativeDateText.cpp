/*
 * Turns the distance between two moments into a short phrase: an ICU calendar measures it and an
 * ICU formatter words it. Both are kept per language and shared between calls. Measuring moves the
 * calendar, so two calls must not use it at once. Failures along the way give an empty string.
 */
#include "RelativeDateText.h"

#include "InstalledApp.h"

#include <map>
#include <memory>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

namespace velmora::RelativeDateText {

namespace {

// Either pointer may be null when ICU failed to make the object, so both are checked before use.
struct Formatter {
    std::unique_ptr<icu::RelativeDateTimeFormatter> format;
    std::unique_ptr<icu::Calendar> calendar;
};

// Filled on demand, never replaced; a language whose formatter ICU could not make keeps none.
Formatter &formatterFor(AppLanguage language)
{
    // Map entries do not move when others are added, so the returned references stay valid.
    static std::map<AppLanguage::Value, Formatter> formatters;
    auto found = formatters.find(language);
    if (found != formatters.end())
        return found->second;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(language.rawValue().toStdString(), status);
    Formatter made;
    // ICU calls do nothing when handed a failed status, so it is cleared before each independent
    // step.
    status = U_ZERO_ERROR;
    made.format = std::make_unique<icu::RelativeDateTimeFormatter>(locale, nullptr, UDAT_STYLE_SHORT,
                                                                    UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        made.format.reset();
    status = U_ZERO_ERROR;
    made.calendar.reset(icu::Calendar::createInstance(locale, status));
    if (U_FAILURE(status))
        made.calendar.reset();
    return formatters.emplace(language, std::move(made)).first->second;
}

} // namespace

QString text(const QDateTime &date, AppLanguage language, const QDateTime &now)
{
    if (!date.isValid() || date <= InstalledApp::distantPast())
        return {};
    Formatter &formatter = formatterFor(language);
    if (!formatter.format || !formatter.calendar)
        return {};

    // Walk from now to the date unit by unit; the first unit that moves is the one shown.
    static constexpr struct {
        // Ordered from largest to smallest; each row pairs the field to measure with the unit to
        // word.
        UCalendarDateFields field;
        URelativeDateTimeUnit unit;
    } units[] = {
        {UCAL_YEAR, UDAT_REL_UNIT_YEAR},     {UCAL_MONTH, UDAT_REL_UNIT_MONTH},
        {UCAL_WEEK_OF_YEAR, UDAT_REL_UNIT_WEEK}, {UCAL_DATE, UDAT_REL_UNIT_DAY},
        {UCAL_HOUR_OF_DAY, UDAT_REL_UNIT_HOUR}, {UCAL_MINUTE, UDAT_REL_UNIT_MINUTE},
        {UCAL_SECOND, UDAT_REL_UNIT_SECOND},
    };
    icu::Calendar &calendar = *formatter.calendar;
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(UDate(now.toMSecsSinceEpoch()), status);
    const UDate target = UDate(date.toMSecsSinceEpoch());
    int32_t amount = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const auto &step : units) {
        // Whole units only, negative for the past. From 10 March 12:00 to 7 March 11:00, years,
        // months and weeks give 0 and days give -3; the remaining hour is dropped.
        amount = calendar.fieldDifference(target, step.field, status);
        unit = step.unit;
        if (U_FAILURE(status))
            return {};
        if (amount != 0)
            break;
    }
    icu::UnicodeString result;
    // Keeps the number even where a language has a word such as "yesterday". If no unit differed,
    // this words zero seconds.
    formatter.format->formatNumeric(double(amount), unit, result, status);
    if (U_FAILURE(status))
        return {};
    // Both sides hold UTF-16 units; the length is passed because ICU's buffer need not end in a
    // null.
    return QString(reinterpret_cast<const QChar *>(result.getBuffer()), result.length());
}

} // namespace velmora::RelativeDateText
