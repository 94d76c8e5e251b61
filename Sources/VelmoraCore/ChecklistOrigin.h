#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <optional>

namespace velmora {

// Why a permission is on a checklist. Coded as its raw value.
class ChecklistOrigin {
public:
    enum Value { infoPlist, aiCommon, preset, knownApp, manual };

    constexpr ChecklistOrigin(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    QString rawValue() const;  // "infoPlist", "aiCommon", "preset", "knownApp", "manual"
    QString label() const;     // "core.origin.<raw value>" in the current language

    static QList<ChecklistOrigin> allCases();
    static std::optional<ChecklistOrigin> fromRawValue(const QString &rawValue);

private:
    Value m_value;
};

inline size_t qHash(ChecklistOrigin origin, size_t seed = 0) { return ::qHash(int(origin), seed); }

} // namespace velmora
