#pragma once

#include "StepStatus.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace velmora {

// One permission step of a past guide session.
struct HistoryStep {
    QString permissionID;
    QString title;
    StepStatus status = StepStatus::pending;

    // {"permissionID", "title", "status"}; none when a key is missing, mistyped or unknown.
    QJsonObject toJson() const;
    static std::optional<HistoryStep> fromJson(const QJsonValue &value);

    bool operator==(const HistoryStep &) const = default;
};

inline size_t qHash(const HistoryStep &step, size_t seed = 0)
{
    return qHashMulti(seed, step.permissionID, step.title, step.status);
}

} // namespace velmora
