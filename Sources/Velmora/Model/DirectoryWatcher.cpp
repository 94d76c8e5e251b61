#include "DirectoryWatcher.h"

#include "Scheduler.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace velmora {

DirectoryWatcher::DirectoryWatcher(const QStringList &folders, Scheduler &scheduler, std::function<void()> onChange,
                                   QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_onChange(std::move(onChange)),
      m_watcher(new QFileSystemWatcher(this))
{
    for (const QString &folder : folders) {
        if (!QFileInfo(folder).isDir() || m_watchedFolders.contains(folder))
            continue;
        if (m_watcher->addPath(folder))
            m_watchedFolders.append(folder);
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &DirectoryWatcher::schedule);
}

DirectoryWatcher::~DirectoryWatcher()
{
    stop();
    // The scheduler drops work bound to a destroyed context; cancelling says so outright.
    m_pending.cancel();
}

void DirectoryWatcher::stop()
{
    // A folder deleted meanwhile is no longer watched; remove only what still is.
    const QStringList watched = m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    m_watchedFolders.clear();
}

void DirectoryWatcher::schedule()
{
    m_pending.cancel();
    m_pending = m_scheduler.after(debounceSeconds, this, [this] {
        m_pending = {};
        if (m_onChange)
            m_onChange();
    });
}

} // namespace velmora
