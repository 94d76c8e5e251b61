/*
 * Turns a history step into a JSON object and back, keeping the status as its raw value and
 * refusing the whole step when one field is bad.
 */
#include "HistoryStep.h"

namespace velmora {

QJsonObject HistoryStep::toJson() const
{
    return QJsonObject{
        {QStringLiteral("permissionID"), permissionID},
        {QStringLiteral("title"), title},
        {QStringLiteral("status"), status.rawValue()},
    };
}

std::optional<HistoryStep> HistoryStep::fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue permissionID = object.value(QStringLiteral("permissionID"));
    const QJsonValue title = object.value(QStringLiteral("title"));
    const QJsonValue status = object.value(QStringLiteral("status"));
    // A missing key reads as an undefined value, which is not a string, so absent and mistyped
    // fields fail the same test.
    if (!value.isObject() || !permissionID.isString() || !title.isString() || !status.isString())
        return std::nullopt;
    const std::optional<StepStatus> knownStatus = StepStatus::fromRawValue(status.toString());
    if (!knownStatus)
        return std::nullopt;
    return HistoryStep{permissionID.toString(), title.toString(), *knownStatus};
}

} // namespace velmora
