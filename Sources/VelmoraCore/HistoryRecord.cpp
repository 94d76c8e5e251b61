/*
 * Converts history records to and from JSON, counts their steps by status and hashes them.
 * fromJson() is strict: parseUuid(), parseDate() and readOptionalString() check the record's own
 * fields, HistoryStep::fromJson() checks each step, and the first failure gives none, so a
 * half-filled record never gets out. toJson() writes the UTC, unbraced forms that those checks
 * accept.
 */
#include "HistoryRecord.h"

#include "RecordHashing.h"

#include <QJsonArray>
#include <algorithm>

namespace velmora {

namespace {

int countSteps(const QList<HistoryStep> &steps, StepStatus status)
{
    return int(std::count_if(steps.cbegin(), steps.cend(),
                             [status](const HistoryStep &step) { return step.status == status; }));
}

// An absent or null optional key is absent; any other non-string value makes the record invalid.
bool readOptionalString(const QJsonObject &object, const QString &key, std::optional<QString> &out)
{
    // `out` is untouched when the key is absent, so the caller's empty optional stays empty.
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

std::optional<QUuid> parseUuid(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // The text is rebuilt from the parsed value and compared: junk such as "abc" comes back as
    // zeros and fails, a braced UUID comes back without braces and fails, and upper or lower case
    // both pass.
    const QUuid uuid = QUuid::fromString(text);
    // fromString also takes braces and gives the nil UUID for junk; only the plain form counts.
    if (uuid.toString(QUuid::WithoutBraces).compare(text, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return uuid;
}

std::optional<QDateTime> parseDate(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    // A time without a zone would be read as local time: not an ISO 8601 instant.
    if (!date.isValid() || date.timeSpec() == Qt::LocalTime)
        return std::nullopt;
    // An offset is folded in: 10:00:00+02:00 becomes 08:00:00 UTC.
    return date.toUTC();
}

} // namespace

int HistoryRecord::completedCount() const
{
    return countSteps(steps, StepStatus::completed);
}

int HistoryRecord::skippedCount() const
{
    return countSteps(steps, StepStatus::skipped);
}

// The date is converted to UTC so that its text ends in Z, without which parseDate() would reject
// it as local time; Qt::ISODate writes whole seconds only.
QJsonObject HistoryRecord::toJson() const
{
    QJsonArray stepArray;
    for (const HistoryStep &step : steps)
        stepArray.append(step.toJson());

    // Upper-case like the platform's standard UUID text.
    QJsonObject object{
        {QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("appPath"), appPath},
        {QStringLiteral("appName"), appName},
        {QStringLiteral("date"), date.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("steps"), stepArray},
    };
    // Absent optionals leave no key at all, rather than a null.
    if (bundleIdentifier)
        object.insert(QStringLiteral("bundleIdentifier"), *bundleIdentifier);
    if (appVersion)
        object.insert(QStringLiteral("appVersion"), *appVersion);
    return object;
}

std::optional<HistoryRecord> HistoryRecord::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();

    HistoryRecord record;
    const std::optional<QUuid> id = parseUuid(object.value(QStringLiteral("id")));
    const std::optional<QDateTime> date = parseDate(object.value(QStringLiteral("date")));
    const QJsonValue appPath = object.value(QStringLiteral("appPath"));
    const QJsonValue appName = object.value(QStringLiteral("appName"));
    const QJsonValue steps = object.value(QStringLiteral("steps"));
    // Missing keys read as undefined, so the type checks reject them too.
    if (!id || !date || !appPath.isString() || !appName.isString() || !steps.isArray())
        return std::nullopt;
    if (!readOptionalString(object, QStringLiteral("bundleIdentifier"), record.bundleIdentifier)
        || !readOptionalString(object, QStringLiteral("appVersion"), record.appVersion))
        return std::nullopt;

    for (const QJsonValue &stepValue : steps.toArray()) {
        const std::optional<HistoryStep> step = HistoryStep::fromJson(stepValue);
        // One bad step rejects the record, as dropping it would alter the counts.
        if (!step)
            return std::nullopt;
        record.steps.append(*step);
    }
    record.id = *id;
    record.date = *date;
    record.appPath = appPath.toString();
    record.appName = appName.toString();
    return record;
}

// Takes in the same seven fields that toJson() writes.
size_t qHash(const HistoryRecord &record, size_t seed)
{
    return RecordHashing::combine(seed, record.id, record.appPath, record.appName, record.bundleIdentifier,
                                  record.appVersion, record.date, record.steps);
}

} // namespace velmora
