#pragma once

#include <memory>

namespace velmora {

class Accessibility;
class AppChooser;
class AppLauncher;
class ClipboardPasteboard;
class Executor;
class Pasteboard;
class Scheduler;
class Workspace;
class FileDialogAppChooser;
class LinuxAccessibility;
class LinuxAppLauncher;
class LinuxWorkspace;
class SimulatedSettingsWindow;
class ThreadPoolExecutor;
class TimerScheduler;

// The real platform services of the application, created once in main after the QApplication.
// It reads VELMORA_SIMULATED_SETTINGS, installs its workspace as the core's Workspace::shared()
// and routes the core's MainQueue through its scheduler; destruction undoes both.
class LinuxPlatform {
public:
    LinuxPlatform();
    ~LinuxPlatform();
    LinuxPlatform(const LinuxPlatform &) = delete;
    LinuxPlatform &operator=(const LinuxPlatform &) = delete;

    // The services for AppModel::Environment and the shell; they live as long as this object.
    Workspace *workspace() const;
    Accessibility *accessibility() const;
    AppLauncher *appLauncher() const;
    Pasteboard *pasteboard() const;
    AppChooser *appChooser() const;
    Scheduler *scheduler() const;
    Executor *executor() const;
    // The open panel, to give it the main window as its parent.
    FileDialogAppChooser &fileDialogAppChooser() const { return *m_appChooser; }
    // Null unless VELMORA_SIMULATED_SETTINGS names a fixture.
    SimulatedSettingsWindow *simulatedSettingsWindow() const { return m_simulated.get(); }

private:
    std::unique_ptr<SimulatedSettingsWindow> m_simulated;
    std::unique_ptr<LinuxAppLauncher> m_appLauncher;
    std::unique_ptr<LinuxWorkspace> m_workspace;
    std::unique_ptr<LinuxAccessibility> m_accessibility;
    std::unique_ptr<ClipboardPasteboard> m_pasteboard;
    std::unique_ptr<FileDialogAppChooser> m_appChooser;
    std::unique_ptr<TimerScheduler> m_scheduler;
    // Last, so that it is destroyed first: running jobs may still read the services above.
    std::unique_ptr<ThreadPoolExecutor> m_executor;
};

} // namespace velmora
