#pragma once

#include "Workspace.h"

#include <QMap>
#include <QMutex>

namespace velmora {

// A Workspace that records every URL it is asked to open and accepts or refuses by URL prefix
// (the longest matching prefix decides; otherwise the default, accepting). Its running
// applications are whatever the test sets. Safe to read from any thread.
class RecordingWorkspace final : public Workspace {
public:
    void setAcceptsByDefault(bool accepts);
    void acceptPrefix(const QString &prefix);
    void refusePrefix(const QString &prefix);

    bool openUrl(const QUrl &url) override;
    QList<RunningApplication> runningApplications() override;

    // Every URL asked for, and the ones accepted, in order.
    QList<QUrl> requestedUrls() const;
    QList<QUrl> openedUrls() const;
    void clearRecords();

    void setRunningApplications(QList<RunningApplication> applications);
    // Adds or removes the settings application ("com.apple.systempreferences") with the process
    // id that FakeAccessibility and the simulated window use.
    void setSystemSettingsRunning(bool running);

private:
    mutable QMutex m_mutex;
    bool m_acceptsByDefault = true;
    QMap<QString, bool> m_rules;
    QList<QUrl> m_requested;
    QList<QUrl> m_opened;
    QList<RunningApplication> m_running;
};

} // namespace velmora
