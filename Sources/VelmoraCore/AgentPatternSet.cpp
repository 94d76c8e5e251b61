#include "AgentPatternSet.h"

#include "ConfigJsonReader.h"
#include "RecordHashing.h"

#include <QJsonArray>

namespace velmora {

AgentPatternSet AgentPatternSet::fromJson(const QJsonValue &value, const QString &path)
{
    const ConfigJsonReader reader(value, path);
    return {reader.requiredStringList(QStringLiteral("namePatterns")),
            reader.requiredStringList(QStringLiteral("bundleIDPatterns"))};
}

QJsonObject AgentPatternSet::toJson() const
{
    return {{QStringLiteral("namePatterns"), QJsonArray::fromStringList(namePatterns)},
            {QStringLiteral("bundleIDPatterns"), QJsonArray::fromStringList(bundleIDPatterns)}};
}

size_t qHash(const AgentPatternSet &patterns, size_t seed)
{
    return RecordHashing::combine(seed, patterns.namePatterns, patterns.bundleIDPatterns);
}

} // namespace velmora
