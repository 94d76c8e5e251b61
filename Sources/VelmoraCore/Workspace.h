#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace velmora {

struct RunningApplication {
    QString bundleIdentifier;
    qint64 processIdentifier = 0;
    bool operator==(const RunningApplication &) const = default;
};

// What the core needs of the desktop's workspace. The application installs its implementation at
// start-up; until then every link is refused and nothing is running.
class Workspace {
public:
    virtual ~Workspace() = default;

    // Whether the desktop accepted the URL.
    virtual bool openUrl(const QUrl &url) = 0;
    // Read afresh on every call, in the platform's order.
    virtual QList<RunningApplication> runningApplications() = 0;

    static Workspace &shared();
    // Not owned; pass nullptr to restore the refusing default.
    static void setShared(Workspace *workspace);
};

} // namespace velmora
