#pragma once

#include "CoreError.h"

namespace velmora {

// Errors of the property-list readers, all in the domain "Velmora.PropertyList".
enum class PropertyListErrorCode { ReadFailed = 1, Malformed = 2, TooLarge = 3, TooDeep = 4 };

inline CoreError propertyListError(PropertyListErrorCode code, const QString &description)
{
    return CoreError(QStringLiteral("Velmora.PropertyList"), int(code), description);
}

inline CoreError propertyListTooDeepError()
{
    return propertyListError(PropertyListErrorCode::TooDeep, QStringLiteral("The property list is nested too deeply."));
}

} // namespace velmora
