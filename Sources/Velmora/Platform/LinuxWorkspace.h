#pragma once

#include "Workspace.h"

namespace velmora {

class AppLauncher;
class SimulatedSettingsWindow;

// The core's workspace on Linux. Settings deep links go to the simulated settings window and are
// refused without it; file URLs open with the desktop's default application; every other URL is
// refused. The only running application it knows is the simulated settings application.
class LinuxWorkspace final : public Workspace {
public:
    // `launcher` opens file URLs; `simulated` may be null. Neither is owned.
    LinuxWorkspace(AppLauncher *launcher, SimulatedSettingsWindow *simulated);

    bool openUrl(const QUrl &url) override;
    QList<RunningApplication> runningApplications() override;

private:
    AppLauncher *const m_launcher;
    SimulatedSettingsWindow *const m_simulated;
};

} // namespace velmora
