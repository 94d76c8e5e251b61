#pragma once

#include <QSet>
#include <QString>
#include <QUrl>
#include <optional>

namespace velmora {

// Deep links into the settings app's Privacy & Security panes, and whether that app runs.
// Stateless; every member may be called from any thread.
namespace SystemSettingsLinks {

QString modernPrefix();            // "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?"
QString legacyPrefix();            // "x-apple.systempreferences:com.apple.preference.security?"
QString systemSettingsBundleID();  // "com.apple.systempreferences"
// The pane anchors known to exist; informational, nothing is checked against it.
const QSet<QString> &knownAnchors();

// The outcome of one attempt to open a pane.
struct OpenResult {
    bool opened = false;                // a link was accepted by the workspace
    bool retriedForColdLaunch = false;  // a second opening was scheduled: the settings app was not running
    bool usedLegacyFallback = false;    // the modern link was refused and the legacy link accepted
    std::optional<QString> errorDescription;  // localised failure text; only when no link was accepted
};

// The prefix followed directly by the anchor trimmed of spaces; a blank anchor gives the prefix
// without its final "?". Text that is no URL gives the URL of modernPrefix().
QUrl url(const QString &anchor, const QString &prefix);
QUrl legacyURL(const QString &anchor);

// Read afresh from the workspace on every call.
bool isSystemSettingsRunning();

// Opens the pane, falling back to the legacy link; when the settings app was not running yet, the
// accepted link is opened once more after the delay (through MainQueue) since a cold start may
// drop the pane it was launched with.
OpenResult openPrivacyPane(const QString &anchor, const QString &prefix, double coldLaunchRetryDelay);

} // namespace SystemSettingsLinks
} // namespace velmora
