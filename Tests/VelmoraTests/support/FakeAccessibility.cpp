/*
 * Answers accessibility reads from elements parsed out of JSON, under a trust flag that the test
 * controls. Setters store one element per process; a reader fetches that element and then asks for
 * its attributes by name. The mutex guards the trust flags, the element table and the counters. It
 * is not recursive, so a method holding it must not call another that locks it.
 */
#include "FakeAccessibility.h"

#include "JsonAccessibilityElement.h"

#include <QJsonDocument>

namespace velmora {

void FakeAccessibility::setTrusted(bool trusted)
{
    QMutexLocker locker(&m_mutex);
    m_trusted = trusted;
}

void FakeAccessibility::setTrustOnPrompt(bool trustOnPrompt)
{
    QMutexLocker locker(&m_mutex);
    m_trustOnPrompt = trustOnPrompt;
}

void FakeAccessibility::setApplicationElement(qint64 processIdentifier, const QJsonObject &element)
{
    // Parsing touches no shared state, so it runs before the lock is taken. The insertion replaces
    // an earlier element of the same process.
    const AccessibilityElement parsed = JsonAccessibilityElement::fromJson(element);
    QMutexLocker locker(&m_mutex);
    m_applications.insert(processIdentifier, parsed);
}

void FakeAccessibility::setSettingsWindows(const QJsonArray &windows)
{
    setApplicationElement(settingsProcessIdentifier, SimulatedSettingsWindow::applicationJson(windows));
}

bool FakeAccessibility::setSettingsWindowsJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Malformed text parses to a null document, which is not an array either, so it also returns
    // false and leaves the earlier windows in place.
    if (!document.isArray())
        return false;
    setSettingsWindows(document.array());
    return true;
}

void FakeAccessibility::removeApplication(qint64 processIdentifier)
{
    QMutexLocker locker(&m_mutex);
    m_applications.remove(processIdentifier);
}

bool FakeAccessibility::isProcessTrusted()
{
    QMutexLocker locker(&m_mutex);
    return m_trusted;
}

bool FakeAccessibility::requestTrust(bool prompt)
{
    QMutexLocker locker(&m_mutex);
    ++m_trustRequests;
    if (prompt) {
        ++m_promptedTrustRequests;
        // Trust gained here lasts for later calls until setTrusted(false). When prompting does not
        // grant it, the request is still counted.
        if (m_trustOnPrompt)
            m_trusted = true;
    }
    return m_trusted;
}

AccessibilityElement FakeAccessibility::applicationElement(qint64 processIdentifier)
{
    QMutexLocker locker(&m_mutex);
    // An unknown process gives the same default element as missing trust.
    return m_trusted ? m_applications.value(processIdentifier) : AccessibilityElement();
}

AccessibilityValue FakeAccessibility::attribute(const AccessibilityElement &element, const QString &name)
{
    {
        // The lock covers the counter alone; the read below works on the element passed in.
        QMutexLocker locker(&m_mutex);
        ++m_attributeReads;
    }
    return JsonAccessibilityElement::attribute(element, name);
}

int FakeAccessibility::trustRequests() const
{
    QMutexLocker locker(&m_mutex);
    return m_trustRequests;
}

int FakeAccessibility::promptedTrustRequests() const
{
    QMutexLocker locker(&m_mutex);
    return m_promptedTrustRequests;
}

int FakeAccessibility::attributeReads() const
{
    QMutexLocker locker(&m_mutex);
    return m_attributeReads;
}

} // namespace velmora
