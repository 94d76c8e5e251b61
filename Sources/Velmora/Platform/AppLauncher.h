#pragma once

#include <QString>

namespace velmora {

// The desktop operations on files beyond opening a URL: launching an application bundle,
// revealing an item in the file manager and opening a document with its default application.
// Each answers whether the desktop accepted the request; nothing goes through a shell. Main thread
// only.
class AppLauncher {
public:
    virtual ~AppLauncher() = default;

    // Starts the bundle's executable, detached; false when the bundle cannot be launched.
    virtual bool launchApp(const QString &bundlePath) = 0;
    // Shows the item in the file manager (on Linux: opens the folder that contains it).
    virtual bool revealInFileManager(const QString &path) = 0;
    // Opens the document with the desktop's default application for it.
    virtual bool openFile(const QString &path) = 0;
};

} // namespace velmora
