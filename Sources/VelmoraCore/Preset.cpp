#include "Preset.h"

#include "ConfigJsonReader.h"
#include "ConfigJsonWriting.h"
#include "PresetStore.h"
#include "RecordHashing.h"
#include "TextOverrideRule.h"

#include <QJsonArray>

namespace velmora {

namespace {

QString textKey(const QString &id, const char *field)
{
    return QStringLiteral("preset.") + id + u'.' + QLatin1String(field);
}

} // namespace

Preset Preset::fromJson(const QJsonValue &value, const QString &path)
{
    const ConfigJsonReader reader(value, path);
    Preset preset;
    preset.id = reader.requiredString(QStringLiteral("id"));
    preset.name = reader.requiredString(QStringLiteral("name"));
    preset.summary = reader.optionalString(QStringLiteral("summary"));
    preset.includeInfoPlistFindings = reader.requiredBool(QStringLiteral("includeInfoPlistFindings"));
    preset.permissionIDs = reader.requiredStringList(QStringLiteral("permissionIDs"));
    return preset;
}

QJsonObject Preset::toJson() const
{
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("includeInfoPlistFindings"), includeInfoPlistFindings},
                       {QStringLiteral("permissionIDs"), QJsonArray::fromStringList(permissionIDs)}};
    ConfigJsonWriting::insertIfPresent(object, QStringLiteral("summary"), summary);
    return object;
}

QString Preset::localizedName(std::optional<AppLanguage> language) const
{
    const auto builtIn = PresetStore::bundledPreset(id);
    const auto source =
        TextOverrideRule::forRequiredText(name, builtIn ? std::optional<QString>(builtIn->name) : std::nullopt);
    return TextOverrideRule::resolve(source, name, textKey(id, "name"), language);
}

std::optional<QString> Preset::localizedSummary(std::optional<AppLanguage> language) const
{
    const auto builtIn = PresetStore::bundledPreset(id);
    const auto source = TextOverrideRule::forOptionalText(
        summary, builtIn ? std::optional<std::optional<QString>>(builtIn->summary) : std::nullopt);
    return TextOverrideRule::resolve(source, summary, textKey(id, "summary"), language);
}

size_t qHash(const Preset &p, size_t seed)
{
    return RecordHashing::combine(seed, p.id, p.name, p.summary, p.includeInfoPlistFindings, p.permissionIDs);
}

} // namespace velmora
