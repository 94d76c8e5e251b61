#pragma once

#include "AccessibilityElement.h"
#include "AccessibilityValue.h"

#include <QString>

namespace velmora {

// The accessibility interface of the desktop, read-only: whether this process may read other
// processes' elements, the request for that trust, and attribute reads by attribute name
// ("AXWindows", "AXChildren", "AXRows", "AXRole", "AXSubrole", "AXIdentifier", "AXTitle",
// "AXDescription", "AXValue", ...). No setters, no observers, no time-outs.
// Every member is safe to call from any thread; reads may block.
class Accessibility {
public:
    virtual ~Accessibility() = default;

    virtual bool isProcessTrusted() = 0;
    // Asks for trust, showing the system's prompt when `prompt` is true; answers whether the process
    // is trusted now.
    virtual bool requestTrust(bool prompt) = 0;
    // The application element of a process. Null (every read fails) when the process cannot be
    // read, e.g. without trust.
    virtual AccessibilityElement applicationElement(qint64 processIdentifier) = 0;
    // One attribute of an element; a failed read is an absent value, never an error.
    virtual AccessibilityValue attribute(const AccessibilityElement &element, const QString &name) = 0;
    // True when an element's attributes never change once it is given (a tree read whole): what
    // was read from an element then holds for as long as that element is kept. A live tree
    // answers false.
    virtual bool elementsNeverChange() const { return false; }
};

} // namespace velmora
