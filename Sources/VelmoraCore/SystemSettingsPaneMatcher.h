#pragma once

#include "DragProtectionReason.h"
#include "LivePermissionStatus.h"
#include "PresetConfig.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velmora {

// Turns what the settings window shows into our terms: a window or section title into a
// permission id, a row label into "this is the application", and the live state, the grant mark
// and a broader permission into the reason a drag card is locked. Stateless; any thread.
namespace SystemSettingsPaneMatcher {

// The comparison key of a title, label or name: trimmed, no-break spaces as spaces, every space
// removed, lower-cased, in canonical composed form (so decomposed accents compare equal).
QString normalize(const QString &text);

// The permission whose privacy list the title names: the built-in title table first, then the
// configuration's titles ("appleEvents" read as "automation"). Whole-key match only.
std::optional<QString> permissionID(const QString &windowTitle,
                                    const std::optional<PresetConfig> &config = std::nullopt);

// The permissions whose lists the pane of this permission shows, in the order of its sections:
// its own, and on the Screen Recording pane the audio-only switches after it.
QStringList permissionIDsShownOnPane(const QString &panePermissionID);

// Whether the title shows that permission's list (one of those its pane shows).
bool windowTitleMatchesPermissionID(const QString &windowTitle, const QString &permissionID,
                                    const std::optional<PresetConfig> &config = std::nullopt);

// The normalised names under which the settings app may list the application: the known name,
// the bundle's file name, its display name, and the names of its Info.plist and localised
// InfoPlist.strings (current language), each without a trailing ".app".
QSet<QString> candidateNames(const QString &appPath, const std::optional<QString> &knownName = std::nullopt);

// Whether a row's label names the application (whole key; ".app" is not stripped from labels).
bool rowLabelMatchesCandidateNames(const QString &label, const QSet<QString> &candidateNames);

// The broader permissions that include this one ("screenRecording" covers "audioCapture").
QStringList coveringPermissionIDs(const QString &permissionID);

// Why the drag card is locked, or none when it is free. The callback is asked synchronously, and
// only for covering permissions once the live state and the grant mark have not decided.
std::optional<DragProtectionReason> dragProtection(
    const QString &permissionID, LivePermissionStatus liveStatus, bool isMarkedGranted,
    const std::function<bool(const QString &permissionID)> &isBroaderPermissionActive);

} // namespace SystemSettingsPaneMatcher
} // namespace velmora
