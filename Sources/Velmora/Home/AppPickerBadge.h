#pragma once

#include <QString>

namespace velmora {

// The progress badge at the end of an app picker row, from how many of the app's guide steps are
// marked granted (`done`) out of how many it has (`total`).
struct AppPickerBadge {
    enum class Kind {
        allConfigured,   // every step done (and at least one step)
        permissionCount, // nothing done yet: the number of permissions
        partial,         // some done: "done/total"
    };

    static Kind kind(int done, int total);
    // The badge's words: the ready labels for the first two kinds, "3/7" for a partial one.
    static QString text(int done, int total, const QString &allConfiguredLabel, const QString &permissionCountLabel);
};

} // namespace velmora
