#pragma once

#include "PermissionDefinition.h"

#include <QString>
#include <optional>

namespace velmora {

// One step of an application's guide.
struct AppGuideStep {
    PermissionDefinition definition;
    bool isDeclared = false;
    std::optional<QString> declarationText;

    QString id() const { return definition.id; }
    bool operator==(const AppGuideStep &) const = default;
};

} // namespace velmora
