/*
 * Answers URL requests from prefix rules and keeps what was asked for apart from what was
 * accepted. Each method takes the same mutex, and the getters return copies, so a test can read
 * while another thread opens URLs.
 */
#include "RecordingWorkspace.h"

#include "SimulatedSettingsWindow.h"

namespace velmora {

void RecordingWorkspace::setAcceptsByDefault(bool accepts)
{
    QMutexLocker locker(&m_mutex);
    m_acceptsByDefault = accepts;
}

void RecordingWorkspace::acceptPrefix(const QString &prefix)
{
    QMutexLocker locker(&m_mutex);
    // One verdict is held per prefix: a later acceptPrefix() or refusePrefix() for the same prefix
    // replaces the earlier one.
    m_rules.insert(prefix, true);
}

void RecordingWorkspace::refusePrefix(const QString &prefix)
{
    QMutexLocker locker(&m_mutex);
    m_rules.insert(prefix, false);
}

bool RecordingWorkspace::openUrl(const QUrl &url)
{
    QMutexLocker locker(&m_mutex);
    const QString text = url.toString();
    bool accepted = m_acceptsByDefault;
    // Starts below zero so that even an empty prefix, of length 0, can match. With "a:" refused
    // and "a:b" accepted, "a:bc" is accepted because length 3 beats 2.
    qsizetype longest = -1;
    for (auto it = m_rules.cbegin(); it != m_rules.cend(); ++it) {
        if (it.key().size() > longest && text.startsWith(it.key())) {
            longest = it.key().size();
            accepted = it.value();
        }
    }
    m_requested.append(url);
    if (accepted)
        m_opened.append(url);
    return accepted;
}

QList<RunningApplication> RecordingWorkspace::runningApplications()
{
    QMutexLocker locker(&m_mutex);
    return m_running;
}

QList<QUrl> RecordingWorkspace::requestedUrls() const
{
    QMutexLocker locker(&m_mutex);
    return m_requested;
}

QList<QUrl> RecordingWorkspace::openedUrls() const
{
    QMutexLocker locker(&m_mutex);
    return m_opened;
}

void RecordingWorkspace::clearRecords()
{
    QMutexLocker locker(&m_mutex);
    m_requested.clear();
    m_opened.clear();
}

void RecordingWorkspace::setRunningApplications(QList<RunningApplication> applications)
{
    QMutexLocker locker(&m_mutex);
    m_running = std::move(applications);
}

void RecordingWorkspace::setSystemSettingsRunning(bool running)
{
    const RunningApplication settings{SimulatedSettingsWindow::bundleIdentifier, SimulatedSettingsWindow::processIdentifier};
    QMutexLocker locker(&m_mutex);
    // Removing first keeps repeated calls with true from listing the application twice.
    m_running.removeAll(settings);
    if (running)
        m_running.append(settings);
}

} // namespace velmora
