#pragma once

#include "AccessibilityElement.h"

#include <QList>
#include <QString>
#include <optional>
#include <variant>

namespace velmora {

// The value of one attribute read: a text, a number (integer or real), a boolean, a list of
// elements, something of another type, or absent (the read failed or the element has no such
// attribute). Each accessor answers only for its own type.
class AccessibilityValue {
public:
    enum class Type { Absent, Text, Integer, Real, Boolean, Elements, Other };

    AccessibilityValue() = default;  // absent
    static AccessibilityValue text(QString value) { return AccessibilityValue(Storage(std::move(value))); }
    static AccessibilityValue integer(qint64 value) { return AccessibilityValue(Storage(value)); }
    static AccessibilityValue real(double value) { return AccessibilityValue(Storage(value)); }
    static AccessibilityValue boolean(bool value) { return AccessibilityValue(Storage(value)); }
    static AccessibilityValue elements(QList<AccessibilityElement> value) { return AccessibilityValue(Storage(std::move(value))); }
    static AccessibilityValue other() { return AccessibilityValue(Storage(OtherValue{})); }

    Type type() const { return Type(m_storage.index()); }
    bool isAbsent() const { return type() == Type::Absent; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }

    std::optional<QString> toText() const { return get<QString>(); }
    std::optional<qint64> toInteger() const { return get<qint64>(); }
    std::optional<double> toReal() const { return get<double>(); }
    std::optional<bool> toBoolean() const { return get<bool>(); }
    std::optional<QList<AccessibilityElement>> toElements() const { return get<QList<AccessibilityElement>>(); }

    bool operator==(const AccessibilityValue &) const = default;

private:
    struct OtherValue {
        bool operator==(const OtherValue &) const = default;
    };
    // The order follows Type.
    using Storage = std::variant<std::monostate, QString, qint64, double, bool, QList<AccessibilityElement>, OtherValue>;

    explicit AccessibilityValue(Storage storage) : m_storage(std::move(storage)) {}

    template <typename T>
    std::optional<T> get() const
    {
        if (const T *value = std::get_if<T>(&m_storage))
            return *value;
        return std::nullopt;
    }

    Storage m_storage;
};

} // namespace velmora
