/*
 * Helpers that build JSON for configuration records, leaving out empty optionals and calling each
 * record's own toJson() for arrays.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace velmora::ConfigJsonWriting {

// Optional fields are written only when present.
template <typename Value>
void insertIfPresent(QJsonObject &object, const QString &key, const std::optional<Value> &value)
{
    if (value)
        object.insert(key, *value);
}

// Chosen over the template for string lists, which QJsonValue cannot take directly; a present but
// empty list is still written, as [].
inline void insertIfPresent(QJsonObject &object, const QString &key, const std::optional<QStringList> &value)
{
    if (value)
        object.insert(key, QJsonArray::fromStringList(*value));
}

template <typename Record>
QJsonArray recordArray(const QList<Record> &records)
{
    QJsonArray array;
    for (const Record &record : records)
        array.append(record.toJson());
    return array;
}

} // namespace velmora::ConfigJsonWriting
