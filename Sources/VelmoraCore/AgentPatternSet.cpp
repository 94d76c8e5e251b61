/*
 * Reads, writes and hashes the two pattern lists. The hash covers the same two lists that equality
 * compares, so equal sets hash alike.
 */
#include "AgentPatternSet.h"

#include "ConfigRecordFields.h"
#include "RecordHashing.h"


namespace velmora {

namespace {
// One table serves both reading and writing, which keeps their keys the same.
const ConfigRecordField<AgentPatternSet> jsonFields[] = {
    {"namePatterns", &AgentPatternSet::namePatterns},
    {"bundleIDPatterns", &AgentPatternSet::bundleIDPatterns},
};
} // namespace

AgentPatternSet AgentPatternSet::fromJson(const QJsonValue &value, const QString &path)
{
    return ConfigRecordFields::read(value, path, jsonFields);
}

QJsonObject AgentPatternSet::toJson() const
{
    return ConfigRecordFields::write(*this, jsonFields);
}

size_t qHash(const AgentPatternSet &patterns, size_t seed)
{
    return RecordHashing::combine(seed, patterns.namePatterns, patterns.bundleIDPatterns);
}

} // namespace velmora
