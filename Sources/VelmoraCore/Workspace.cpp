/*
 * Keeps one process-wide pointer to the installed workspace and falls back to a built-in object
 * that refuses, so shared() has an object to return before an installation and after a reset.
 */
#include "Workspace.h"

#include <atomic>

namespace velmora {

namespace {

class RefusingWorkspace final : public Workspace {
public:
    bool openUrl(const QUrl &) override { return false; }
    QList<RunningApplication> runningApplications() override { return {}; }
};

RefusingWorkspace refusingWorkspace;
std::atomic<Workspace *> installedWorkspace{nullptr};

} // namespace

Workspace &Workspace::shared()
{
    Workspace *workspace = installedWorkspace.load();
    return workspace ? *workspace : refusingWorkspace;
}

void Workspace::setShared(Workspace *workspace)
{
    installedWorkspace.store(workspace);
}

} // namespace velmora
