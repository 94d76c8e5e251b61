/*
 * Builds links to the privacy panes of System Settings and opens them. url() joins a prefix and a
 * trimmed anchor, and openPrivacyPane() tries that link first, then the legacy form of the same
 * anchor. If System Settings was not running beforehand and an anchor was given, the link that
 * worked is queued to be opened once more after a delay.
 */
#include "SystemSettingsLinks.h"

#include "L10n.h"
#include "MainQueue.h"
#include "Workspace.h"

#include <algorithm>

namespace velmora::SystemSettingsLinks {

namespace {

// Horizontal white space only (space separators and the tab); line ends stay.
bool isHorizontalSpace(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// Trimming stops at a line end, even with spaces beyond it: "Privacy_Camera \n" comes back
// unchanged.
QString trimmedOfSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text.at(begin)))
        ++begin;
    while (end > begin && isHorizontalSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString modernPrefix()
{
    return QStringLiteral("x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?");
}

QString legacyPrefix()
{
    return QStringLiteral("x-apple.systempreferences:com.apple.preference.security?");
}

QString systemSettingsBundleID()
{
    return QStringLiteral("com.apple.systempreferences");
}

// Built on first use and kept for the life of the program, so the reference stays valid. url()
// does not consult the set and builds links for other names too.
const QSet<QString> &knownAnchors()
{
    static const QSet<QString> anchors{
        QStringLiteral("Privacy_Accessibility"),     QStringLiteral("Privacy_ScreenCapture"),
        QStringLiteral("Privacy_AudioCapture"),      QStringLiteral("Privacy_AllFiles"),
        QStringLiteral("Privacy_ListenEvent"),       QStringLiteral("Privacy_Automation"),
        QStringLiteral("Privacy_AppBundles"),        QStringLiteral("Privacy_DevTools"),
        QStringLiteral("Privacy_Camera"),            QStringLiteral("Privacy_Microphone"),
        QStringLiteral("Privacy_FilesAndFolders"),   QStringLiteral("Privacy_DesktopFolder"),
        QStringLiteral("Privacy_DocumentsFolder"),   QStringLiteral("Privacy_DownloadsFolder"),
        QStringLiteral("Privacy_NetworkVolume"),     QStringLiteral("Privacy_RemovableVolume"),
        QStringLiteral("Privacy_Photos"),            QStringLiteral("Privacy_Contacts"),
        QStringLiteral("Privacy_Calendars"),         QStringLiteral("Privacy_Reminders"),
        QStringLiteral("Privacy_SpeechRecognition"), QStringLiteral("Privacy_LocationServices"),
        QStringLiteral("Privacy_Location"),          QStringLiteral("Privacy_Bluetooth"),
        QStringLiteral("Privacy_Focus"),             QStringLiteral("Privacy_Advertising"),
        QStringLiteral("Privacy_Media"),             QStringLiteral("Privacy_Motion"),
        QStringLiteral("Privacy_RemoteDesktop"),
    };
    return anchors;
}

// A blank anchor gives the prefix without its final "?", a link to the pane with no section named.
QUrl url(const QString &anchor, const QString &prefix)
{
    const QString trimmedAnchor = trimmedOfSpaces(anchor);
    QString text;
    if (!trimmedAnchor.isEmpty())
        text = prefix + trimmedAnchor;
    else if (prefix.endsWith(QLatin1Char('?')))
        text = prefix.chopped(1);
    else
        text = prefix;

    QUrl link(text, QUrl::StrictMode);
    // An empty or malformed link, as a bad prefix can produce, is replaced by the modern prefix
    // without the anchor, even when the legacy prefix was asked for.
    if (!link.isValid())
        return QUrl(modernPrefix(), QUrl::StrictMode);
    return link;
}

QUrl legacyURL(const QString &anchor)
{
    return url(anchor, legacyPrefix());
}

bool isSystemSettingsRunning()
{
    const QString bundleID = systemSettingsBundleID();
    const QList<RunningApplication> running = Workspace::shared().runningApplications();
    return std::any_of(running.cbegin(), running.cend(),
                       [&](const RunningApplication &app) { return app.bundleIdentifier == bundleID; });
}

OpenResult openPrivacyPane(const QString &anchor, const QString &prefix, double coldLaunchRetryDelay)
{
    const QUrl primary = url(anchor, prefix);
    // Must be asked before the first openUrl(): opening the link can itself start System Settings,
    // and a cold start would then go unnoticed.
    const bool wasRunning = isSystemSettingsRunning();
    Workspace &workspace = Workspace::shared();

    OpenResult result;
    if (!workspace.openUrl(primary)) {
        // The fallback is always our own legacy prefix, never one from the configuration.
        if (!workspace.openUrl(legacyURL(anchor))) {
            // Names the link tried first, not the fallback.
            result.errorDescription = L10n::tr(QStringLiteral("core.error.openSettingsFailed"),
                                               {primary.toString(QUrl::FullyEncoded)});
            return result;
        }
        result.usedLegacyFallback = true;
    }
    result.opened = true;

    if (wasRunning || trimmedOfSpaces(anchor).isEmpty())
        return result;

    const bool legacy = result.usedLegacyFallback;
    // Captures copies, because the arguments and locals may be gone when this runs. It repeats
    // whichever form was accepted, and its own outcome is not reported.
    MainQueue::after(coldLaunchRetryDelay, [primary, anchor, legacy] {
        Workspace::shared().openUrl(legacy ? legacyURL(anchor) : primary);
    });
    // Says that the second opening was queued, not that it succeeded.
    result.retriedForColdLaunch = true;
    return result;
}

} // namespace velmora::SystemSettingsLinks
