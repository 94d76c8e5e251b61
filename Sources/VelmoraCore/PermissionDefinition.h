#pragma once

#include "AppLanguage.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace velmora {

// One catalogue entry of the preset configuration: a privacy permission the user is guided through.
// Its identity is `id`; equality and hashing cover every field.
struct PermissionDefinition {
    QString id;
    QString title;
    std::optional<QString> englishTitle;
    QString anchor;
    bool dragSupported = false;
    std::optional<QString> symbol;
    std::optional<QString> why;
    QString tip;
    std::optional<QString> triggerHint;
    std::optional<QString> triggerPrompt;
    std::optional<QString> systemNameNote;

    bool operator==(const PermissionDefinition &) const = default;

    // Strict decoding of one element of "permissions"; `path` names it in failure texts
    // ("permissions[3]"). Throws PresetStoreError::invalidConfig.
    static PermissionDefinition fromJson(const QJsonValue &value, const QString &path);
    // Required fields always, optional fields only when present.
    QJsonObject toJson() const;

    // Texts without localisation.
    QString symbolName() const;                          // `symbol`, else "lock.shield"
    QString conciseEnglishTitle() const;
    QString effectiveTriggerHint() const;                // trimmed trigger hint, else the tip
    std::optional<QString> effectiveTriggerPrompt() const;

    // Localised texts (no language: the current one). A text the user changed in the user copy is
    // returned as written; an unchanged one is replaced by its translation when the tables have it.
    QString localizedTitle(std::optional<AppLanguage> language = std::nullopt) const;
    QString localizedShortTitle(std::optional<AppLanguage> language = std::nullopt) const;
    QString localizedMatrixSubtitle(std::optional<AppLanguage> language = std::nullopt) const;
    QString localizedTip(std::optional<AppLanguage> language = std::nullopt) const;
    QString localizedEffectiveTriggerHint(std::optional<AppLanguage> language = std::nullopt) const;
    QString localizedSettingsSectionName(std::optional<AppLanguage> language = std::nullopt) const;
    std::optional<QString> localizedWhy(std::optional<AppLanguage> language = std::nullopt) const;
    std::optional<QString> localizedTriggerHint(std::optional<AppLanguage> language = std::nullopt) const;
    std::optional<QString> localizedTriggerPrompt(std::optional<AppLanguage> language = std::nullopt) const;
    std::optional<QString> localizedEffectiveTriggerPrompt(std::optional<AppLanguage> language = std::nullopt) const;
    std::optional<QString> localizedSystemNameNote(std::optional<AppLanguage> language = std::nullopt) const;
    std::optional<QString> localizedSystemNameShortNote(std::optional<AppLanguage> language = std::nullopt) const;
};

size_t qHash(const PermissionDefinition &definition, size_t seed = 0);

} // namespace velmora
