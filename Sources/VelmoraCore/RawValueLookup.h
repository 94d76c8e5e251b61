#pragma once

#include <QString>
#include <optional>

namespace velmora {

// The case of a string-valued enumeration (with allCases() and rawValue()) whose raw value is
// exactly the text, or none.
template <typename Enumeration>
std::optional<Enumeration> caseWithRawValue(const QString &rawValue)
{
    for (Enumeration value : Enumeration::allCases()) {
        if (value.rawValue() == rawValue)
            return value;
    }
    return std::nullopt;
}

} // namespace velmora
