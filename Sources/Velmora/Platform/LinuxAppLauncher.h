#pragma once

#include "AppLauncher.h"

#include <optional>

namespace velmora {

// Launching, revealing and opening on Linux. A bundle is launched by starting
// "Contents/MacOS/<CFBundleExecutable>" detached, with the bundle path as its one argument (an
// argument array; never a shell). Revealing opens the containing folder; documents open with the
// desktop's default application (QDesktopServices).
class LinuxAppLauncher final : public AppLauncher {
public:
    bool launchApp(const QString &bundlePath) override;
    bool revealInFileManager(const QString &path) override;
    bool openFile(const QString &path) override;

    // The executable a launch would start: "Contents/MacOS/" + the Info.plist's CFBundleExecutable,
    // when that is a plain file name (no "/", not "." or "..") of an executable regular file.
    static std::optional<QString> bundleExecutable(const QString &bundlePath);
};

} // namespace velmora
