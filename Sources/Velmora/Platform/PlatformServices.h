#pragma once

namespace velmora {

class Accessibility;
class AppChooser;
class AppLauncher;
class Executor;
class Pasteboard;
class Scheduler;
class Workspace;

// Every platform service the application model uses, handed to it at construction. Not owned:
// LinuxPlatform (the application) or the tests' FakePlatform owns them and outlives the model.
struct PlatformServices {
    Workspace *workspace = nullptr;
    Accessibility *accessibility = nullptr;
    AppLauncher *appLauncher = nullptr;
    Pasteboard *pasteboard = nullptr;
    AppChooser *appChooser = nullptr;
    Scheduler *scheduler = nullptr;
    Executor *executor = nullptr;
};

} // namespace velmora
