#pragma once

#include "AppLanguage.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// A named list of permission ids of the preset configuration. Identity is `id`.
struct Preset {
    QString id;
    QString name;
    std::optional<QString> summary;
    bool includeInfoPlistFindings = false;
    QStringList permissionIDs;

    bool operator==(const Preset &) const = default;

    // Strict decoding of one element of "presets"; throws PresetStoreError::invalidConfig.
    static Preset fromJson(const QJsonValue &value, const QString &path);
    QJsonObject toJson() const;

    // The name and summary, translated unless the user changed them (no language: the current one).
    QString localizedName(std::optional<AppLanguage> language = std::nullopt) const;
    std::optional<QString> localizedSummary(std::optional<AppLanguage> language = std::nullopt) const;
};

size_t qHash(const Preset &preset, size_t seed = 0);

} // namespace velmora
