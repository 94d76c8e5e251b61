#pragma once

#include "L10n.h"
#include "RawValueLookup.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <iterator>
#include <optional>

namespace velmora {

// The common part of our string-valued enumerations. `Cases` declares the cases as
// `enum Value { ... }` numbered from 0, their raw values in that order as `rawValues`, and the
// localisation key prefix of their labels as `labelKeyPrefix`; the enumeration itself is
// `class Name : public RawValueEnumeration<Name, NameCases>` with the inherited constructor.
// The cases are reachable through the enumeration (`Name::someCase`), and a value converts to
// `Value`, so it compares and switches like a plain enum.
template <typename Self, typename Cases>
class RawValueEnumeration : public Cases {
public:
    using Value = typename Cases::Value;

    constexpr RawValueEnumeration(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // Empty for a value outside the cases (only an explicit cast makes one).
    QString rawValue() const
    {
        const int index = int(m_value);
        return index >= 0 && index < int(std::size(Cases::rawValues)) ? QLatin1String(Cases::rawValues[index])
                                                                      : QString();
    }
    // The label's key is the prefix followed by the raw value; current language.
    QString label() const { return L10n::tr(QLatin1String(Cases::labelKeyPrefix) + rawValue()); }

    // Every case, in declaration order.
    static QList<Self> allCases()
    {
        QList<Self> cases;
        for (int i = 0; i < int(std::size(Cases::rawValues)); ++i)
            cases.append(Self(Value(i)));
        return cases;
    }

    // The case whose raw value is exactly the text, or none.
    static std::optional<Self> fromRawValue(const QString &rawValue) { return caseWithRawValue<Self>(rawValue); }

    friend size_t qHash(Self value, size_t seed = 0) { return ::qHash(int(Value(value)), seed); }

private:
    Value m_value;
};

} // namespace velmora
