/*
 * Decodes, encodes, hashes and translates one preset. Translation compares the text held here with
 * the built-in preset of the same id, so it can trigger the loading of the built-in configuration.
 */
#include "Preset.h"

#include "ConfigRecordFields.h"
#include "PresetStore.h"
#include "RecordHashing.h"
#include "TextOverrideRule.h"


namespace velmora {

namespace {

// Reading and writing share this table, so a new field needs a row here to survive a round trip.
const ConfigRecordField<Preset> jsonFields[] = {
    {"id", &Preset::id},
    {"name", &Preset::name},
    {"summary", &Preset::summary},
    {"includeInfoPlistFindings", &Preset::includeInfoPlistFindings},
    {"permissionIDs", &Preset::permissionIDs},
};

// For example, id "basic" and field "name" give "preset.basic.name".
QString textKey(const QString &id, const char *field)
{
    return QStringLiteral("preset.") + id + u'.' + QLatin1String(field);
}

} // namespace

Preset Preset::fromJson(const QJsonValue &value, const QString &path)
{
    return ConfigRecordFields::read(value, path, jsonFields);
}

QJsonObject Preset::toJson() const
{
    return ConfigRecordFields::write(*this, jsonFields);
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
    // The outer optional is empty when no built-in preset has this id, the inner one when that
    // preset has no summary.
    const auto source = TextOverrideRule::forOptionalText(
        summary, builtIn ? std::optional<std::optional<QString>>(builtIn->summary) : std::nullopt);
    return TextOverrideRule::resolve(source, summary, textKey(id, "summary"), language);
}

size_t qHash(const Preset &p, size_t seed)
{
    return RecordHashing::combine(seed, p.id, p.name, p.summary, p.includeInfoPlistFindings, p.permissionIDs);
}

} // namespace velmora
