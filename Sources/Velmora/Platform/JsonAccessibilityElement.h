#pragma once

#include "AccessibilityElement.h"
#include "AccessibilityValue.h"

#include <QJsonObject>
#include <QString>

namespace velmora {

// Accessibility elements written as JSON, as the simulated settings window and the tests give
// them: an object whose keys are attribute names. Strings, numbers and booleans read as they stand
// (integral numbers as integers); an array of objects reads as a list of elements ("AXWindows",
// "AXChildren", "AXRows"); null reads as absent; anything else as a value of another type.
namespace JsonAccessibilityElement {

// Elements nested deeper than this (the given object is depth 0) are left out: the list that would
// hold them reads as absent.
inline constexpr int maxDepth = 64;

// Parses the whole tree at once; the handles are immutable and safe to share between threads.
AccessibilityElement fromJson(const QJsonObject &object);

// An attribute of an element made by fromJson; absent for a null or foreign element.
AccessibilityValue attribute(const AccessibilityElement &element, const QString &name);

} // namespace JsonAccessibilityElement
} // namespace velmora
