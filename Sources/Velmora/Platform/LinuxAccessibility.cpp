/*
 * Answers accessibility queries from the simulated settings window when there is one; trust and
 * the application element come from it, while attributes are read from the element itself.
 */
#include "LinuxAccessibility.h"

#include "JsonAccessibilityElement.h"
#include "SimulatedSettingsWindow.h"

namespace velmora {

LinuxAccessibility::LinuxAccessibility(SimulatedSettingsWindow *simulated)
    : m_simulated(simulated)
{
}

bool LinuxAccessibility::isProcessTrusted()
{
    return m_simulated && m_simulated->isTrusted();
}

bool LinuxAccessibility::requestTrust(bool prompt)
{
    return m_simulated && m_simulated->requestTrust(prompt);
}

AccessibilityElement LinuxAccessibility::applicationElement(qint64 processIdentifier)
{
    // Just the simulated process identifier has an element; another one, or no simulated window,
    // gets a null handle, whose attributes read as absent.
    if (!m_simulated || processIdentifier != SimulatedSettingsWindow::processIdentifier)
        return {};
    return m_simulated->applicationElement();
}

AccessibilityValue LinuxAccessibility::attribute(const AccessibilityElement &element, const QString &name)
{
    // The tree was read whole when its application element was made.
    return JsonAccessibilityElement::attribute(element, name);
}

} // namespace velmora
