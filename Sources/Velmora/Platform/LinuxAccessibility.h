#pragma once

#include "Accessibility.h"

namespace velmora {

class SimulatedSettingsWindow;

// Linux has no accessibility bridge to the settings application: untrusted and nothing to read,
// unless the simulated settings window answers instead.
class LinuxAccessibility final : public Accessibility {
public:
    // `simulated` may be null; not owned.
    explicit LinuxAccessibility(SimulatedSettingsWindow *simulated);

    bool isProcessTrusted() override;
    bool requestTrust(bool prompt) override;
    AccessibilityElement applicationElement(qint64 processIdentifier) override;
    AccessibilityValue attribute(const AccessibilityElement &element, const QString &name) override;
    // The simulated window's tree is read whole; a changed fixture gives a new application element.
    bool elementsNeverChange() const override { return true; }

private:
    SimulatedSettingsWindow *const m_simulated;
};

} // namespace velmora
