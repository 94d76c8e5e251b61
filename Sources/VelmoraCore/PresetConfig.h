#pragma once

#include "AgentPatternSet.h"
#include "KnownAppHint.h"
#include "PermissionDefinition.h"
#include "Preset.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// The whole preset configuration ("presets.json"): the permission catalogue, the Info.plist key
// mappings, the presets, the per-application hints and the extra agent patterns.
struct PresetConfig {
    qint64 version = 0;
    std::optional<QString> settingsURLPrefix;
    std::optional<QString> legacySettingsURLPrefix;
    QList<PermissionDefinition> permissions;
    QHash<QString, QString> infoPlistMappings;   // Info.plist usage-description key -> permission id
    QStringList aiCommonPermissionIDs;
    QList<Preset> presets;
    std::optional<QString> defaultPresetID;
    std::optional<QList<KnownAppHint>> knownApps;
    std::optional<AgentPatternSet> agentPatterns;

    bool operator==(const PresetConfig &) const = default;

    // Strict decoding of the root object; throws PresetStoreError::invalidConfig naming the key path.
    static PresetConfig fromJson(const QJsonValue &value);
    QJsonObject toJson() const;

    // The first permission whose id equals `id` exactly, or none.
    std::optional<PermissionDefinition> permission(const QString &id) const;
    // The same without a copy; null when absent. Valid while the configuration is unchanged.
    const PermissionDefinition *findPermission(const QString &id) const;
    // The preset named by `defaultPresetID`, else the first preset, else none.
    std::optional<Preset> defaultPreset() const;
    // The same without a copy; null when none. Valid while the configuration is unchanged.
    const Preset *findDefaultPreset() const;
};

} // namespace velmora
