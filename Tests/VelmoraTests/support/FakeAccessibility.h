#pragma once

#include "Accessibility.h"
#include "SimulatedSettingsWindow.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>

namespace velmora {

// An Accessibility whose applications are written in the JSON element format of the simulated
// settings window (keys are attribute names; "AXWindows", "AXChildren", "AXRows" hold arrays of
// elements). Trust and prompting are set by the test; without trust no application element is
// given. Counts its calls so that tests can see what a reader did. Safe to use from any thread.
class FakeAccessibility final : public Accessibility {
public:
    static constexpr qint64 settingsProcessIdentifier = SimulatedSettingsWindow::processIdentifier;

    void setTrusted(bool trusted);
    // Whether a request with prompt makes the process trusted (it does by default).
    void setTrustOnPrompt(bool trustOnPrompt);

    void setApplicationElement(qint64 processIdentifier, const QJsonObject &element);
    // The settings application with these windows, front first.
    void setSettingsWindows(const QJsonArray &windows);
    // The same from JSON text (an array of window objects); false when it is not one.
    bool setSettingsWindowsJson(const QByteArray &json);
    void removeApplication(qint64 processIdentifier);
    // Whether it says its elements never change (a live tree, by default, does not).
    void setElementsNeverChange(bool never) { m_elementsNeverChange = never; }

    bool isProcessTrusted() override;
    bool requestTrust(bool prompt) override;
    AccessibilityElement applicationElement(qint64 processIdentifier) override;
    AccessibilityValue attribute(const AccessibilityElement &element, const QString &name) override;
    bool elementsNeverChange() const override { return m_elementsNeverChange; }

    int trustRequests() const;
    int promptedTrustRequests() const;
    int attributeReads() const;

private:
    mutable QMutex m_mutex;
    bool m_trusted = true;
    bool m_trustOnPrompt = true;
    bool m_elementsNeverChange = false;
    QHash<qint64, AccessibilityElement> m_applications;
    int m_trustRequests = 0;
    int m_promptedTrustRequests = 0;
    int m_attributeReads = 0;
};

} // namespace velmora
