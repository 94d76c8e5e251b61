#pragma once

#include "HistoryStep.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velmora {

// One past guide session of one application.
struct HistoryRecord {
    QUuid id = QUuid::createUuid();
    QString appPath;
    QString appName;
    std::optional<QString> bundleIdentifier;
    std::optional<QString> appVersion;
    QDateTime date = QDateTime::currentDateTimeUtc();
    QList<HistoryStep> steps;

    int completedCount() const;
    int skippedCount() const;

    // "id" (36-character UUID text), "appPath", "appName", "bundleIdentifier" and "appVersion"
    // (left out when absent), "date" (ISO 8601 in UTC, whole seconds), "steps".
    QJsonObject toJson() const;
    // None when a required key is missing or any value is of the wrong shape.
    static std::optional<HistoryRecord> fromJson(const QJsonValue &value);

    bool operator==(const HistoryRecord &) const = default;
};

size_t qHash(const HistoryRecord &record, size_t seed = 0);

} // namespace velmora
