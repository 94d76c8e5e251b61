#include "JsonStateFile.h"

#include "AppPath.h"
#include "CoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

namespace velmora {

namespace {
const auto errorDomain = QStringLiteral("Velmora.StateFile");
}

JsonStateFile::JsonStateFile(QString path) : m_path(std::move(path)) {}

std::optional<QJsonValue> JsonStateFile::read()
{
    m_damaged = false;
    QFile file(m_path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        m_damaged = true;
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        m_damaged = true;
        return std::nullopt;
    }
    if (document.isObject())
        return QJsonValue(document.object());
    return QJsonValue(document.array());
}

QByteArray JsonStateFile::encode(const QJsonValue &value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray())
                                                   : QJsonDocument(value.toObject());
    // QJsonObject keeps its keys sorted; a "/" can only occur inside a string in JSON text.
    QByteArray text = document.toJson(QJsonDocument::Indented);
    text.replace("/", "\\/");
    return text;
}

std::optional<QStringList> JsonStateFile::pathList(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList paths;
    for (const QJsonValue &element : value.toArray()) {
        if (!element.isString())
            return std::nullopt;
        const QString path = standardizedPath(element.toString());
        if (!paths.contains(path))
            paths.append(path);
    }
    return paths;
}

void JsonStateFile::write(const QJsonValue &value)
{
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        throw CoreError(errorDomain, 1, QStringLiteral("Cannot create the folder %1").arg(info.absolutePath()));

    if (m_damaged && QFile::exists(m_path)) {
        QFile::remove(damagedPath());
        if (!QFile::rename(m_path, damagedPath()))
            throw CoreError(errorDomain, 2, QStringLiteral("Cannot move the damaged file %1 aside").arg(m_path));
    }

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw CoreError(errorDomain, 3, file.errorString());
    const QByteArray bytes = encode(value);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw CoreError(errorDomain, 4, file.errorString());
    m_damaged = false;
}

} // namespace velmora
