#pragma once

#include "ScheduledWork.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QFileSystemWatcher;

namespace velmora {

class Scheduler;

// Tells its owner that something changed in one of a few folders, once per burst: onChange runs
// on the main thread 1.5 seconds after the last change, one debounce shared by all folders.
// Folders that do not exist or cannot be watched are skipped silently. Watching starts at
// construction and ends with stop() or destruction; a debounce pending at destruction never runs.
// Create and use it on the main thread.
class DirectoryWatcher final : public QObject {
public:
    static constexpr double debounceSeconds = 1.5;

    DirectoryWatcher(const QStringList &folders, Scheduler &scheduler, std::function<void()> onChange,
                     QObject *parent = nullptr);
    ~DirectoryWatcher() override;

    // Stops watching every folder. A debounce already waiting still reaches onChange while the
    // watcher exists.
    void stop();

    // The folders being watched, in the order given.
    QStringList watchedFolders() const { return m_watchedFolders; }

private:
    void schedule();

    Scheduler &m_scheduler;
    std::function<void()> m_onChange;
    QFileSystemWatcher *m_watcher = nullptr;
    QStringList m_watchedFolders;
    ScheduledWork m_pending;
};

} // namespace velmora
