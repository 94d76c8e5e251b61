/*
 * Reads typed values out of one JSON object and throws an error naming the key path at the first
 * mismatch. The public readers go through required() or optional(), which settle missing keys,
 * null and the JSON type, so the conversions after them cannot silently fall back to defaults.
 * Nested readers receive a path built by keyPath() and elementPath(), which lets a deep error name
 * its full position.
 */
#include "ConfigJsonReader.h"

#include "PresetStoreError.h"

#include <QJsonArray>

namespace velmora {

namespace {

QString typeName(QJsonValue::Type type)
{
    // The articles fit the message "expected a string, found null". The default also covers an
    // undefined value.
    switch (type) {
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Bool:
        return QStringLiteral("a Boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    default:
        return QStringLiteral("null");
    }
}

} // namespace

ConfigJsonReader::ConfigJsonReader(const QJsonValue &value, QString path) : m_path(std::move(path))
{
    // Checks m_path, not the parameter, which has already been moved from. Without the check
    // toObject() would turn any other type into an empty object.
    expectType(value, QJsonValue::Object, m_path);
    m_object = value.toObject();
}

QString ConfigJsonReader::elementPath(const QString &arrayPath, qsizetype index)
{
    // Index 3 of "permissions" gives "permissions[3]"; keyPath() then extends it to
    // "permissions[3].tip".
    return arrayPath + u'[' + QString::number(index) + u']';
}

void ConfigJsonReader::fail(const QString &path, const QString &problem)
{
    // Never returns, and callers rely on that: required() reads the iterator right after its
    // missing-key check. The root's empty path is shown as "document".
    throw PresetStoreError::invalidConfig((path.isEmpty() ? QStringLiteral("document") : path)
                                          + QStringLiteral(": ") + problem);
}

QString ConfigJsonReader::keyPath(const QString &key) const
{
    // At the root the key stands alone, so no path begins with a dot.
    return m_path.isEmpty() ? key : m_path + u'.' + key;
}

void ConfigJsonReader::expectType(const QJsonValue &value, QJsonValue::Type type, const QString &path)
{
    if (value.type() != type)
        fail(path, QStringLiteral("expected %1, found %2").arg(typeName(type), typeName(value.type())));
}

QJsonValue ConfigJsonReader::required(const QString &key, QJsonValue::Type type) const
{
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd())
        fail(keyPath(key), QStringLiteral("missing"));
    const QJsonValue value = it.value();
    // Tested before the type, so that null gets its own message rather than a type mismatch.
    if (value.isNull())
        fail(keyPath(key), QStringLiteral("null in a required field"));
    expectType(value, type, keyPath(key));
    return value;
}

std::optional<QJsonValue> ConfigJsonReader::optional(const QString &key, QJsonValue::Type type) const
{
    const auto it = m_object.constFind(key);
    // Missing and null both mean absent, but a present value of the wrong type still throws.
    if (it == m_object.constEnd() || it.value().isNull())
        return std::nullopt;
    expectType(it.value(), type, keyPath(key));
    return it.value();
}

QString ConfigJsonReader::requiredString(const QString &key) const
{
    return required(key, QJsonValue::String).toString();
}

std::optional<QString> ConfigJsonReader::optionalString(const QString &key) const
{
    if (const auto value = optional(key, QJsonValue::String))
        return value->toString();
    return std::nullopt;
}

bool ConfigJsonReader::requiredBool(const QString &key) const
{
    return required(key, QJsonValue::Bool).toBool();
}

qint64 ConfigJsonReader::requiredInteger(const QString &key) const
{
    const QJsonValue value = required(key, QJsonValue::Double);
    // Any whole number of 64 bits, also one written with a fraction of zero (1.0) or an exponent;
    // Qt answers the fallback for anything else, so two fallbacks that differ tell it apart.
    const qint64 integer = value.toInteger(0);
    // 2.5 answers 0 and then 1, so it fails; 1.0 answers 1 both times and a genuine 0 answers 0
    // both times, so they pass.
    if (integer != value.toInteger(1))
        fail(keyPath(key), QStringLiteral("expected an integer, found %1").arg(value.toDouble()));
    return integer;
}

QStringList ConfigJsonReader::stringList(const QJsonValue &array, const QString &path)
{
    // Expects a value already checked to be an array, as toArray() gives an empty one for other
    // types. An empty array yields an empty list.
    QStringList strings;
    const QJsonArray elements = array.toArray();
    strings.reserve(elements.size());
    for (qsizetype i = 0; i < elements.size(); ++i) {
        // A null element fails here too, since its type is not String; the path names its index.
        expectType(elements.at(i), QJsonValue::String, elementPath(path, i));
        strings.append(elements.at(i).toString());
    }
    return strings;
}

QStringList ConfigJsonReader::requiredStringList(const QString &key) const
{
    return stringList(required(key, QJsonValue::Array), keyPath(key));
}

std::optional<QStringList> ConfigJsonReader::optionalStringList(const QString &key) const
{
    if (const auto value = optional(key, QJsonValue::Array))
        return stringList(*value, keyPath(key));
    return std::nullopt;
}

QHash<QString, QString> ConfigJsonReader::requiredStringMap(const QString &key) const
{
    const QJsonObject entries = required(key, QJsonValue::Object).toObject();
    QHash<QString, QString> map;
    map.reserve(entries.size());
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        // Entries are named like nested keys: "b" inside "a" is reported as "a.b". One entry that
        // is not a string rejects the whole map.
        expectType(it.value(), QJsonValue::String, keyPath(key) + u'.' + it.key());
        map.insert(it.key(), it.value().toString());
    }
    return map;
}

} // namespace velmora
