#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <optional>

namespace velmora {

// Where one step of a past guide session ended. Coded as its raw value.
class StepStatus {
public:
    enum Value { pending, openedSettings, completed, skipped };

    constexpr StepStatus(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    QString rawValue() const;  // "pending", "openedSettings", "completed", "skipped"
    QString label() const;     // "core.stepStatus.<raw value>" in the current language

    static QList<StepStatus> allCases();
    static std::optional<StepStatus> fromRawValue(const QString &rawValue);

private:
    Value m_value;
};

inline size_t qHash(StepStatus status, size_t seed = 0) { return ::qHash(int(status), seed); }

} // namespace velmora
