/*
 * Builds the platform services, wires them together and connects them to the core's global hooks.
 * Work queued through MainQueue ends up in the scheduler on the application's thread, whichever
 * thread queued it. The services refer to each other by raw pointer, so construction and teardown
 * order matter.
 */
#include "LinuxPlatform.h"

#include "ClipboardPasteboard.h"
#include "FileDialogAppChooser.h"
#include "LinuxAccessibility.h"
#include "LinuxAppLauncher.h"
#include "LinuxWorkspace.h"
#include "MainQueue.h"
#include "SimulatedSettingsWindow.h"
#include "ThreadPoolExecutor.h"
#include "TimerScheduler.h"

#include <QCoreApplication>
#include <QThread>

namespace velmora {

// Members are initialised in the order the class declares them. The simulated window and the
// launcher must stay declared before the workspace and accessibility, which are given their raw
// pointers here.
LinuxPlatform::LinuxPlatform()
    : m_simulated(SimulatedSettingsWindow::fromEnvironment())
    , m_appLauncher(std::make_unique<LinuxAppLauncher>())
    , m_workspace(std::make_unique<LinuxWorkspace>(m_appLauncher.get(), m_simulated.get()))
    , m_accessibility(std::make_unique<LinuxAccessibility>(m_simulated.get()))
    , m_pasteboard(std::make_unique<ClipboardPasteboard>())
    , m_appChooser(std::make_unique<FileDialogAppChooser>())
    , m_scheduler(std::make_unique<TimerScheduler>())
    , m_executor(std::make_unique<ThreadPoolExecutor>())
{
    Workspace::setShared(m_workspace.get());
    MainQueue::setScheduler([scheduler = m_scheduler.get()](double delaySeconds, MainQueue::Work work) {
        // Without an application object there is no main thread to hand the work to, and it is
        // dropped.
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        if (QThread::currentThread() == app->thread()) {
            // The null context ties the work to no object's lifetime.
            scheduler->after(delaySeconds, nullptr, std::move(work));
            return;
        }
        // Timers belong to the main thread: start this one from there.
        QMetaObject::invokeMethod(
            app, [scheduler, delaySeconds, work = std::move(work)] { scheduler->after(delaySeconds, nullptr, work); },
            Qt::QueuedConnection);
    });
}

LinuxPlatform::~LinuxPlatform()
{
    // The destructor body runs before the members are destroyed, so both hooks are cleared while
    // the scheduler and workspace they point to still exist.
    MainQueue::setScheduler({});
    Workspace::setShared(nullptr);
}

Workspace *LinuxPlatform::workspace() const { return m_workspace.get(); }
Accessibility *LinuxPlatform::accessibility() const { return m_accessibility.get(); }
AppLauncher *LinuxPlatform::appLauncher() const { return m_appLauncher.get(); }
Pasteboard *LinuxPlatform::pasteboard() const { return m_pasteboard.get(); }
AppChooser *LinuxPlatform::appChooser() const { return m_appChooser.get(); }
Scheduler *LinuxPlatform::scheduler() const { return m_scheduler.get(); }
Executor *LinuxPlatform::executor() const { return m_executor.get(); }

} // namespace velmora
