/*
 * Maps permission ids to a symbol and an accent colour through a fixed table. The table is built
 * on first use and shared by later lookups, which scan it row by row and fall back to grey for an
 * unknown id.
 */
#include "PermissionVisualSpec.h"

#include <QList>
#include <QStringList>

namespace velmora {

namespace {
// One look, shared by all the ids listed in it, as "automation" and "appleEvents" do. The colour
// components run from 0 to 1, as QColor::fromRgbF() takes them.
struct Row {
    QStringList ids;
    const char *symbol;
    float red, green, blue;
};

const QList<Row> &rows()
{
    // A function-local static is initialised once, even with several threads calling, and the
    // returned reference stays valid until the program's static objects are destroyed.
    static const QList<Row> table{
        {{"accessibility"}, "accessibility", 0.24f, 0.62f, 1.00f},
        {{"screenRecording"}, "rectangle.dashed.badge.record", 0.50f, 0.45f, 0.98f},
        {{"fullDiskAccess"}, "internaldrive", 0.54f, 0.59f, 0.68f},
        {{"inputMonitoring"}, "keyboard", 0.20f, 0.70f, 0.96f},
        {{"automation", "appleEvents"}, "gearshape.2", 0.60f, 0.63f, 0.72f},
        {{"appManagement"}, "square.stack.3d.up", 0.26f, 0.60f, 1.00f},
        {{"developerTools"}, "hammer", 0.52f, 0.56f, 0.64f},
        {{"camera"}, "camera", 0.22f, 0.82f, 0.48f},
        {{"microphone"}, "mic", 1.00f, 0.62f, 0.16f},
        {{"audioCapture"}, "waveform", 0.98f, 0.34f, 0.54f},
        {{"filesAndFolders"}, "folder", 0.24f, 0.68f, 0.98f},
        {{"photos"}, "photo", 0.96f, 0.38f, 0.50f},
        {{"contacts"}, "person.crop.circle", 0.72f, 0.56f, 0.44f},
        {{"calendars"}, "calendar", 0.96f, 0.34f, 0.32f},
        {{"reminders"}, "checklist", 0.98f, 0.58f, 0.18f},
        {{"speechRecognition"}, "waveform.and.mic", 0.24f, 0.74f, 0.96f},
        {{"location"}, "location", 0.18f, 0.62f, 1.00f},
        {{"bluetooth"}, "dot.radiowaves.left.and.right", 0.18f, 0.58f, 1.00f},
        {{"localNetwork"}, "network", 0.22f, 0.64f, 0.98f},
    };
    return table;
}
} // namespace

PermissionVisualSpec PermissionVisualSpec::spec(const QString &permissionID, const QString &fallbackSymbol)
{
    for (const Row &row : rows()) {
        // The first matching row wins, so an id repeated further down would have no effect. The
        // comparison is case-sensitive: "camera" matches, "Camera" gets the fallback.
        if (row.ids.contains(permissionID))
            return {QColor::fromRgbF(row.red, row.green, row.blue), QString::fromLatin1(row.symbol)};
    }
    return {QColor::fromRgbF(0.54f, 0.56f, 0.64f), fallbackSymbol};
}

} // namespace velmora
