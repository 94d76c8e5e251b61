#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velmora {

// Which permissions the gap analysis counts as expected of an application.
class GapCoverageScope {
public:
    enum Value {
        coreAI,            // the core list plus the known-application extras
        coreAndInfoPlist,  // as coreAI, plus every permission the application declares
    };

    constexpr GapCoverageScope(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    QString rawValue() const;  // "coreAI", "coreAndInfoPlist"
    QString label() const;     // localised in the current language

    static QList<GapCoverageScope> allCases();
    static std::optional<GapCoverageScope> fromRawValue(const QString &rawValue);  // exact

private:
    Value m_value;
};

inline size_t qHash(GapCoverageScope scope, size_t seed = 0) { return ::qHash(int(GapCoverageScope::Value(scope)), seed); }

} // namespace velmora
