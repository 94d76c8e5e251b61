#pragma once

#include "AccessibilityElement.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

namespace velmora {

// A stand-in for the system's settings application, answering from a JSON fixture file named by
// VELMORA_SIMULATED_SETTINGS: Accessibility trust, whether the settings application runs, which
// deep links it accepts and the window it shows. Keys ("trusted", "trustOnPrompt", "running",
// "launchOnOpen", "refuseLinks", "panes", "window") are described in the architecture notes.
//
// The file is read afresh on every call, so editing it shows on the next poll; what the file
// cannot hold (trust granted by a prompt, running since an accepted link, the last accepted pane)
// is kept in memory. A missing, oversized or malformed file means untrusted, not running and every
// link refused. Safe to call from any thread.
class SimulatedSettingsWindow {
public:
    static inline const QString bundleIdentifier = QStringLiteral("com.apple.systempreferences");
    static constexpr qint64 processIdentifier = 4242;
    static constexpr qint64 maxFixtureBytes = 4 * 1024 * 1024;

    explicit SimulatedSettingsWindow(QString fixturePath);

    // The window named by VELMORA_SIMULATED_SETTINGS, or none when the variable is unset or empty.
    static std::unique_ptr<SimulatedSettingsWindow> fromEnvironment();

    const QString &fixturePath() const { return m_fixturePath; }

    bool isTrusted();
    // A prompt grants trust when the fixture says "trustOnPrompt"; answers whether trusted now.
    bool requestTrust(bool prompt);
    bool isRunning();
    // Accepts any "x-apple.systempreferences:" link unless "refuseLinks"; an accepted link selects
    // its pane and, with "launchOnOpen", makes the application run.
    bool openLink(const QUrl &url);
    // The settings application's element (its "AXWindows" hold the front window, if any); null
    // when untrusted or not running. The tree is a snapshot of the file as it is now.
    AccessibilityElement applicationElement();

    // The pane of the last accepted link; none before the first.
    std::optional<QString> lastAcceptedAnchor();

    // The pane anchor a link names: the text after its last "?", or the value of an "anchor" or
    // "path" item when that text is a list of key=value items.
    static QString paneAnchor(const QUrl &url);
    static bool isSettingsLink(const QUrl &url);
    // The settings application's element in the JSON element format, with these windows.
    static QJsonObject applicationJson(const QJsonArray &windows);

private:
    struct Fixture;
    std::optional<Fixture> readFixture() const;
    bool isTrusted(const Fixture &fixture) const;
    bool isRunning(const Fixture &fixture) const;

    const QString m_fixturePath;
    QMutex m_mutex;
    bool m_trustGrantedByPrompt = false;
    bool m_launchedByLink = false;
    std::optional<QString> m_lastAcceptedAnchor;
};

} // namespace velmora
