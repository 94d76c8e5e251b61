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
// Every call looks at the file again, so editing it shows on the next poll: one stat, and the
// file is read and parsed only when its stamp changed (or it changed so recently that a stamp
// could not tell two edits apart); the element tree is built once per file content and pane.
// What the file cannot hold (trust granted by a prompt, running since an accepted link, the last
// accepted pane) is kept in memory; the file's own "running", when it has one, wins over a launch.
// A missing, oversized or malformed file means untrusted, not running and every link refused.
// Safe to call from any thread.
class SimulatedSettingsWindow {
public:
    static inline const QString bundleIdentifier = QStringLiteral("com.apple.systempreferences");
    static constexpr qint64 processIdentifier = 4242;
    static constexpr qint64 maxFixtureBytes = 4 * 1024 * 1024;

    explicit SimulatedSettingsWindow(QString fixturePath);
    ~SimulatedSettingsWindow();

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
    struct CachedFixture;
    // The fixture as the file says now; null when missing or unreadable. Called with the lock held.
    const Fixture *currentFixture();
    bool isTrusted(const Fixture &fixture) const;
    bool isRunning(const Fixture &fixture) const;

    const QString m_fixturePath;
    QMutex m_mutex;
    bool m_trustGrantedByPrompt = false;
    bool m_launchedByLink = false;
    std::optional<QString> m_lastAcceptedAnchor;
    std::unique_ptr<CachedFixture> m_cache;  // guarded by m_mutex
    std::unique_ptr<CachedFixture> m_retired;  // the one before, freed when the next tree is built
};

} // namespace velmora
