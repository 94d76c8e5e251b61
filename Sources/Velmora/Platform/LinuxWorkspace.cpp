/*
 * Routes URLs by kind, to the simulated settings window or to the launcher, and reports the
 * simulated settings process while it runs.
 */
#include "LinuxWorkspace.h"

#include "AppLauncher.h"
#include "SimulatedSettingsWindow.h"

namespace velmora {

LinuxWorkspace::LinuxWorkspace(AppLauncher *launcher, SimulatedSettingsWindow *simulated)
    : m_launcher(launcher)
    , m_simulated(simulated)
{
}

bool LinuxWorkspace::openUrl(const QUrl &url)
{
    // Settings links are settled here, accepted or not; a refused one does not fall through to the
    // launcher.
    if (SimulatedSettingsWindow::isSettingsLink(url))
        return m_simulated && m_simulated->openLink(url);
    if (url.isLocalFile())
        return m_launcher && m_launcher->openFile(url.toLocalFile());
    return false;
}

QList<RunningApplication> LinuxWorkspace::runningApplications()
{
    if (m_simulated && m_simulated->isRunning())
        return {RunningApplication{SimulatedSettingsWindow::bundleIdentifier, SimulatedSettingsWindow::processIdentifier}};
    return {};
}

} // namespace velmora
