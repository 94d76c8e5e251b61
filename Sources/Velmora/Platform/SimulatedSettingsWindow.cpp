#include "SimulatedSettingsWindow.h"

#include "JsonAccessibilityElement.h"
#include "RegularFileReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace velmora {

namespace {

const QString settingsScheme = QStringLiteral("x-apple.systempreferences");

bool boolOr(const QJsonObject &object, const QString &key, bool fallback)
{
    const QJsonValue value = object.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

} // namespace

struct SimulatedSettingsWindow::Fixture {
    bool trusted = true;
    bool trustOnPrompt = true;
    bool running = false;
    bool launchOnOpen = true;
    bool refuseLinks = false;
    QJsonObject panes;
    std::optional<QJsonObject> window;
};

SimulatedSettingsWindow::SimulatedSettingsWindow(QString fixturePath)
    : m_fixturePath(std::move(fixturePath))
{
}

std::unique_ptr<SimulatedSettingsWindow> SimulatedSettingsWindow::fromEnvironment()
{
    const QString path = qEnvironmentVariable("VELMORA_SIMULATED_SETTINGS");
    if (path.isEmpty())
        return nullptr;
    return std::make_unique<SimulatedSettingsWindow>(path);
}

std::optional<SimulatedSettingsWindow::Fixture> SimulatedSettingsWindow::readFixture() const
{
    // A pipe or device in its place is never waited on; an oversized file is not read whole.
    const RegularFileReader::Result file = RegularFileReader::read(m_fixturePath, maxFixtureBytes);
    if (!file.isRead())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;

    const QJsonObject root = document.object();
    Fixture fixture;
    fixture.trusted = boolOr(root, QStringLiteral("trusted"), fixture.trusted);
    fixture.trustOnPrompt = boolOr(root, QStringLiteral("trustOnPrompt"), fixture.trustOnPrompt);
    fixture.running = boolOr(root, QStringLiteral("running"), fixture.running);
    fixture.launchOnOpen = boolOr(root, QStringLiteral("launchOnOpen"), fixture.launchOnOpen);
    fixture.refuseLinks = boolOr(root, QStringLiteral("refuseLinks"), fixture.refuseLinks);
    fixture.panes = root.value(QStringLiteral("panes")).toObject();
    const QJsonValue window = root.value(QStringLiteral("window"));
    if (window.isObject())
        fixture.window = window.toObject();
    return fixture;
}

bool SimulatedSettingsWindow::isTrusted(const Fixture &fixture) const
{
    return fixture.trusted || m_trustGrantedByPrompt;
}

bool SimulatedSettingsWindow::isRunning(const Fixture &fixture) const
{
    return fixture.running || m_launchedByLink;
}

bool SimulatedSettingsWindow::isTrusted()
{
    QMutexLocker locker(&m_mutex);
    const auto fixture = readFixture();
    return fixture && isTrusted(*fixture);
}

bool SimulatedSettingsWindow::requestTrust(bool prompt)
{
    QMutexLocker locker(&m_mutex);
    const auto fixture = readFixture();
    if (!fixture)
        return false;
    if (prompt && fixture->trustOnPrompt)
        m_trustGrantedByPrompt = true;
    return isTrusted(*fixture);
}

bool SimulatedSettingsWindow::isRunning()
{
    QMutexLocker locker(&m_mutex);
    const auto fixture = readFixture();
    return fixture && isRunning(*fixture);
}

bool SimulatedSettingsWindow::openLink(const QUrl &url)
{
    if (!isSettingsLink(url))
        return false;
    QMutexLocker locker(&m_mutex);
    const auto fixture = readFixture();
    if (!fixture || fixture->refuseLinks)
        return false;
    m_lastAcceptedAnchor = paneAnchor(url);
    if (fixture->launchOnOpen)
        m_launchedByLink = true;
    return true;
}

AccessibilityElement SimulatedSettingsWindow::applicationElement()
{
    QMutexLocker locker(&m_mutex);
    const auto fixture = readFixture();
    if (!fixture || !isTrusted(*fixture) || !isRunning(*fixture))
        return {};

    // The front window: the fixed one, else the pane the last accepted link showed.
    QJsonArray windows;
    if (fixture->window) {
        windows.append(*fixture->window);
    } else if (m_lastAcceptedAnchor) {
        const QJsonValue pane = fixture->panes.value(*m_lastAcceptedAnchor);
        if (pane.isObject())
            windows.append(pane);
    }
    return JsonAccessibilityElement::fromJson(applicationJson(windows));
}

QJsonObject SimulatedSettingsWindow::applicationJson(const QJsonArray &windows)
{
    return QJsonObject{
        {QStringLiteral("AXRole"), QStringLiteral("AXApplication")},
        {QStringLiteral("AXTitle"), QStringLiteral("System Settings")},
        {QStringLiteral("AXWindows"), windows},
    };
}

std::optional<QString> SimulatedSettingsWindow::lastAcceptedAnchor()
{
    QMutexLocker locker(&m_mutex);
    return m_lastAcceptedAnchor;
}

bool SimulatedSettingsWindow::isSettingsLink(const QUrl &url)
{
    return url.isValid() && url.scheme().compare(settingsScheme, Qt::CaseInsensitive) == 0;
}

QString SimulatedSettingsWindow::paneAnchor(const QUrl &url)
{
    // Split while still encoded, so that an encoded "?" or "&" inside the anchor stays its text.
    const QString text = url.toString(QUrl::FullyEncoded | QUrl::RemoveFragment);
    const qsizetype question = text.lastIndexOf(QLatin1Char('?'));
    if (question < 0)
        return {};
    const QString tail = text.mid(question + 1);
    if (tail.contains(QLatin1Char('='))) {
        const QUrlQuery items(tail);
        for (const QString &key : {QStringLiteral("anchor"), QStringLiteral("path")}) {
            if (items.hasQueryItem(key))
                return items.queryItemValue(key, QUrl::FullyDecoded);
        }
    }
    return QUrl::fromPercentEncoding(tail.toUtf8());
}

} // namespace velmora
