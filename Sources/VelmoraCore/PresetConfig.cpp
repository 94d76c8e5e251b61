/*
 * Converts the whole configuration to and from JSON and looks up its permissions and default
 * preset. The lookups scan the lists in order and hand out pointers into them; the
 * optional-returning variants copy what the pointer variants find, so both follow the same
 * matching rules.
 */
#include "PresetConfig.h"

#include "ConfigJsonReader.h"
#include "ConfigJsonWriting.h"

#include <QJsonArray>

namespace velmora {

PresetConfig PresetConfig::fromJson(const QJsonValue &value)
{
    const ConfigJsonReader reader(value, QString());
    PresetConfig config;
    // Keys are read in this order, so of several bad keys the first one here is the one reported.
    config.version = reader.requiredInteger(QStringLiteral("version"));
    config.settingsURLPrefix = reader.optionalString(QStringLiteral("settingsURLPrefix"));
    config.legacySettingsURLPrefix = reader.optionalString(QStringLiteral("legacySettingsURLPrefix"));
    config.permissions = reader.requiredList(QStringLiteral("permissions"), &PermissionDefinition::fromJson);
    config.infoPlistMappings = reader.requiredStringMap(QStringLiteral("infoPlistMappings"));
    config.aiCommonPermissionIDs = reader.requiredStringList(QStringLiteral("aiCommonPermissionIDs"));
    config.presets = reader.requiredList(QStringLiteral("presets"), &Preset::fromJson);
    config.defaultPresetID = reader.optionalString(QStringLiteral("defaultPresetID"));
    config.knownApps = reader.optionalList(QStringLiteral("knownApps"), &KnownAppHint::fromJson);
    config.agentPatterns = reader.optionalRecord(QStringLiteral("agentPatterns"), &AgentPatternSet::fromJson);
    return config;
}

QJsonObject PresetConfig::toJson() const
{
    using ConfigJsonWriting::insertIfPresent;
    QJsonObject mappings;
    // The hash has no fixed order, but QJsonObject keeps its keys sorted, so the output does not
    // depend on it.
    for (auto it = infoPlistMappings.cbegin(); it != infoPlistMappings.cend(); ++it)
        mappings.insert(it.key(), it.value());
    QJsonObject object{{QStringLiteral("version"), version},
                       {QStringLiteral("permissions"), ConfigJsonWriting::recordArray(permissions)},
                       {QStringLiteral("infoPlistMappings"), mappings},
                       {QStringLiteral("aiCommonPermissionIDs"), QJsonArray::fromStringList(aiCommonPermissionIDs)},
                       {QStringLiteral("presets"), ConfigJsonWriting::recordArray(presets)}};
    insertIfPresent(object, QStringLiteral("settingsURLPrefix"), settingsURLPrefix);
    insertIfPresent(object, QStringLiteral("legacySettingsURLPrefix"), legacySettingsURLPrefix);
    insertIfPresent(object, QStringLiteral("defaultPresetID"), defaultPresetID);
    // A missing list is left out while an empty one is still written, which keeps the two apart
    // when the file is read back.
    if (knownApps)
        object.insert(QStringLiteral("knownApps"), ConfigJsonWriting::recordArray(*knownApps));
    if (agentPatterns)
        object.insert(QStringLiteral("agentPatterns"), agentPatterns->toJson());
    return object;
}

std::optional<PermissionDefinition> PresetConfig::permission(const QString &id) const
{
    if (const PermissionDefinition *definition = findPermission(id))
        return *definition;
    return std::nullopt;
}

// The comparison is case-sensitive and folds nothing, so an id in a variant spelling has to be
// made canonical before the call.
const PermissionDefinition *PresetConfig::findPermission(const QString &id) const
{
    for (const PermissionDefinition &definition : permissions) {
        if (definition.id == id)
            return &definition;
    }
    return nullptr;
}

std::optional<Preset> PresetConfig::defaultPreset() const
{
    if (const Preset *preset = findDefaultPreset())
        return *preset;
    return std::nullopt;
}

const Preset *PresetConfig::findDefaultPreset() const
{
    // An id that names no preset is no error: with presets "a" and "b" and a default of "c", the
    // search falls through and "a" is returned.
    if (defaultPresetID) {
        for (const Preset &preset : presets) {
            if (preset.id == *defaultPresetID)
                return &preset;
        }
    }
    return presets.isEmpty() ? nullptr : &presets.first();
}

} // namespace velmora
