#pragma once

#include <QJsonObject>
#include <QStringList>

namespace velmora {

// Glob patterns that mark applications as AI agents (by name and file base name, by bundle id).
struct AgentPatternSet {
    QStringList namePatterns;
    QStringList bundleIDPatterns;

    bool operator==(const AgentPatternSet &) const = default;

    // Strict decoding of "agentPatterns": both keys required. Throws PresetStoreError::invalidConfig.
    static AgentPatternSet fromJson(const QJsonValue &value, const QString &path);
    QJsonObject toJson() const;
};

size_t qHash(const AgentPatternSet &patterns, size_t seed = 0);

} // namespace velmora
