#include "KnownAppHint.h"

#include "ConfigJsonReader.h"
#include "ConfigJsonWriting.h"
#include "Glob.h"
#include "RecordHashing.h"

namespace velmora {

KnownAppHint KnownAppHint::fromJson(const QJsonValue &value, const QString &path)
{
    const ConfigJsonReader reader(value, path);
    KnownAppHint hint;
    hint.name = reader.optionalString(QStringLiteral("name"));
    hint.bundleIDPatterns = reader.optionalStringList(QStringLiteral("bundleIDPatterns"));
    hint.namePatterns = reader.optionalStringList(QStringLiteral("namePatterns"));
    hint.presetID = reader.optionalString(QStringLiteral("presetID"));
    hint.extraPermissionIDs = reader.optionalStringList(QStringLiteral("extraPermissionIDs"));
    hint.note = reader.optionalString(QStringLiteral("note"));
    return hint;
}

QJsonObject KnownAppHint::toJson() const
{
    using ConfigJsonWriting::insertIfPresent;
    QJsonObject object;
    insertIfPresent(object, QStringLiteral("name"), name);
    insertIfPresent(object, QStringLiteral("bundleIDPatterns"), bundleIDPatterns);
    insertIfPresent(object, QStringLiteral("namePatterns"), namePatterns);
    insertIfPresent(object, QStringLiteral("presetID"), presetID);
    insertIfPresent(object, QStringLiteral("extraPermissionIDs"), extraPermissionIDs);
    insertIfPresent(object, QStringLiteral("note"), note);
    return object;
}

bool KnownAppHint::matches(const std::optional<QString> &bundleID, const QString &appName) const
{
    if (bundleID && !bundleID->isEmpty() && Glob::matchesAny(bundleIDPatterns.value_or(QStringList()), *bundleID))
        return true;
    return Glob::matchesAny(namePatterns.value_or(QStringList()), appName);
}

size_t qHash(const KnownAppHint &h, size_t seed)
{
    return RecordHashing::combine(seed, h.name, h.bundleIDPatterns, h.namePatterns, h.presetID,
                                  h.extraPermissionIDs, h.note);
}

} // namespace velmora
