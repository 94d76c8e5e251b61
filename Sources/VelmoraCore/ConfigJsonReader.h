#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// Strict reads out of one object of the preset configuration. Missing required keys, null in a
// required field and values of the wrong JSON type all throw PresetStoreError::invalidConfig naming
// the key path ("permissions[3].tip: missing"); null in an optional field means absent; other keys
// are ignored.
class ConfigJsonReader {
public:
    // `path` names the object ("" for the document's root). Throws unless `value` is an object.
    ConfigJsonReader(const QJsonValue &value, QString path);

    QString requiredString(const QString &key) const;
    std::optional<QString> optionalString(const QString &key) const;
    bool requiredBool(const QString &key) const;
    qint64 requiredInteger(const QString &key) const;
    QStringList requiredStringList(const QString &key) const;
    std::optional<QStringList> optionalStringList(const QString &key) const;
    QHash<QString, QString> requiredStringMap(const QString &key) const;

    template <typename Record>
    QList<Record> requiredList(const QString &key, Record (*decode)(const QJsonValue &, const QString &)) const
    {
        return decodeList(required(key, QJsonValue::Array), keyPath(key), decode);
    }

    template <typename Record>
    std::optional<QList<Record>> optionalList(const QString &key,
                                              Record (*decode)(const QJsonValue &, const QString &)) const
    {
        const auto value = optional(key, QJsonValue::Array);
        if (!value)
            return std::nullopt;
        return decodeList(*value, keyPath(key), decode);
    }

    template <typename Record>
    std::optional<Record> optionalRecord(const QString &key,
                                         Record (*decode)(const QJsonValue &, const QString &)) const
    {
        const auto value = optional(key, QJsonValue::Object);
        if (!value)
            return std::nullopt;
        return decode(*value, keyPath(key));
    }

    static QString elementPath(const QString &arrayPath, qsizetype index);
    [[noreturn]] static void fail(const QString &path, const QString &problem);

private:
    QString keyPath(const QString &key) const;
    // The value of a required key of that type.
    QJsonValue required(const QString &key, QJsonValue::Type type) const;
    // The value of an optional key of that type; none when missing or null.
    std::optional<QJsonValue> optional(const QString &key, QJsonValue::Type type) const;
    static void expectType(const QJsonValue &value, QJsonValue::Type type, const QString &path);
    static QStringList stringList(const QJsonValue &array, const QString &path);

    template <typename Record>
    static QList<Record> decodeList(const QJsonValue &array, const QString &path,
                                    Record (*decode)(const QJsonValue &, const QString &))
    {
        QList<Record> records;
        const QJsonArray elements = array.toArray();
        records.reserve(elements.size());
        for (qsizetype i = 0; i < elements.size(); ++i)
            records.append(decode(elements.at(i), elementPath(path, i)));
        return records;
    }

    QJsonObject m_object;
    QString m_path;
};

} // namespace velmora
