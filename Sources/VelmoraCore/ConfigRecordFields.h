#pragma once

#include "ConfigJsonReader.h"
#include "ConfigJsonWriting.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <variant>

namespace velmora {

// One field of a plain record of the preset configuration: its JSON key and its member. The
// member's type decides how it is read and written: a string, a Boolean or a list of strings is
// required; an optional one may be missing or null, and is written only when present.
template <typename Record>
struct ConfigRecordField {
    using Member = std::variant<QString Record::*, std::optional<QString> Record::*, bool Record::*,
                                QStringList Record::*, std::optional<QStringList> Record::*>;
    const char *key;
    Member member;
};

// Reading and writing a record from its field table, so the two never disagree.
namespace ConfigRecordFields {

namespace detail {
inline void read(const ConfigJsonReader &reader, const QString &key, QString &out) { out = reader.requiredString(key); }
inline void read(const ConfigJsonReader &reader, const QString &key, std::optional<QString> &out)
{
    out = reader.optionalString(key);
}
inline void read(const ConfigJsonReader &reader, const QString &key, bool &out) { out = reader.requiredBool(key); }
inline void read(const ConfigJsonReader &reader, const QString &key, QStringList &out)
{
    out = reader.requiredStringList(key);
}
inline void read(const ConfigJsonReader &reader, const QString &key, std::optional<QStringList> &out)
{
    out = reader.optionalStringList(key);
}

inline void write(QJsonObject &object, const QString &key, const QString &value) { object.insert(key, value); }
inline void write(QJsonObject &object, const QString &key, bool value) { object.insert(key, value); }
inline void write(QJsonObject &object, const QString &key, const QStringList &value)
{
    object.insert(key, QJsonArray::fromStringList(value));
}
template <typename Value>
void write(QJsonObject &object, const QString &key, const std::optional<Value> &value)
{
    ConfigJsonWriting::insertIfPresent(object, key, value);
}
} // namespace detail

// Strict decoding in the order of the table; throws PresetStoreError::invalidConfig naming the
// first field that fails ("permissions[3].tip: missing").
template <typename Record, std::size_t Count>
Record read(const QJsonValue &value, const QString &path, const ConfigRecordField<Record> (&fields)[Count])
{
    const ConfigJsonReader reader(value, path);
    Record record;
    for (const ConfigRecordField<Record> &field : fields) {
        const QString key = QLatin1String(field.key);
        std::visit([&](auto member) { detail::read(reader, key, record.*member); }, field.member);
    }
    return record;
}

template <typename Record, std::size_t Count>
QJsonObject write(const Record &record, const ConfigRecordField<Record> (&fields)[Count])
{
    QJsonObject object;
    for (const ConfigRecordField<Record> &field : fields) {
        const QString key = QLatin1String(field.key);
        std::visit([&](auto member) { detail::write(object, key, record.*member); }, field.member);
    }
    return object;
}

} // namespace ConfigRecordFields
} // namespace velmora
