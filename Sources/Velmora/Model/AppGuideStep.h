/*
 * Pairs a permission definition with whether the application declares it and the declared text, as
 * a value that can be compared and hashed.
 */
#pragma once

#include "PermissionDefinition.h"

#include <QHashFunctions>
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

inline size_t qHash(const AppGuideStep &step, size_t seed = 0)
{
    // has_value() is hashed too because value_or() makes a missing text look like an empty one,
    // while operator== tells them apart.
    return qHashMulti(seed, step.definition, step.isDeclared, step.declarationText.value_or(QString()),
                      step.declarationText.has_value());
}

} // namespace velmora
