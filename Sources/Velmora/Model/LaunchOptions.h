#pragma once

#include "AppLanguage.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// What the command line asks of the model at start. Only the first occurrence of an option word
// counts; an option's value is the argument right after it (even another option word), and an
// option with nothing after it counts as given without a value.
struct LaunchOptions {
    enum class Destination { unchanged, home, appGuide, pickApp, permissionStage, pickPermission };

    std::optional<AppLanguage> language;   // "--lang", when it names a language
    std::optional<QString> paneID;         // "--pane"
    std::optional<QString> selectPath;     // "--select", as given
    Destination destination = Destination::unchanged;  // "--mode" with the two above
    bool pinned = false;                   // "--pinned" anywhere

    // `arguments` is the whole command line, the program's own path first.
    static LaunchOptions parse(const QStringList &arguments);

    bool operator==(const LaunchOptions &) const = default;
};

} // namespace velmora
