#pragma once

#include <QHashFunctions>
#include <QList>
#include <optional>

namespace velmora::RecordHashing {

// Optional fields hash their presence and their value, so absent and empty differ.
template <typename Value>
size_t hashField(const std::optional<Value> &value, size_t seed)
{
    return value ? qHashMulti(seed, true, *value) : ::qHash(false, seed);
}

template <typename Value>
size_t hashField(const Value &value, size_t seed)
{
    using ::qHash;
    return qHash(value, seed);
}

// Hashes the fields in order.
template <typename... Fields>
size_t combine(size_t seed, const Fields &...fields)
{
    return qHashMulti(seed, hashField(fields, seed)...);
}

} // namespace velmora::RecordHashing
