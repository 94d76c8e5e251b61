#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// A per-application hint of the preset configuration; every field is optional.
struct KnownAppHint {
    std::optional<QString> name;
    std::optional<QStringList> bundleIDPatterns;
    std::optional<QStringList> namePatterns;
    std::optional<QString> presetID;
    std::optional<QStringList> extraPermissionIDs;
    std::optional<QString> note;

    bool operator==(const KnownAppHint &) const = default;

    // Strict decoding of one element of "knownApps"; throws PresetStoreError::invalidConfig.
    static KnownAppHint fromJson(const QJsonValue &value, const QString &path);
    QJsonObject toJson() const;

    // True when a bundle-ID pattern matches a present, non-empty bundle identifier, or a name
    // pattern matches the name.
    bool matches(const std::optional<QString> &bundleID, const QString &appName) const;
};

size_t qHash(const KnownAppHint &hint, size_t seed = 0);

} // namespace velmora
