/*
 * Keeps a separate list of paths for launching, revealing and opening, and gives all three the
 * same settable answer. The requests go through record(), which changes nothing outside this
 * object.
 */
#pragma once

#include "AppLauncher.h"

#include <QStringList>

namespace velmora {

// An AppLauncher that records its requests and answers as the test sets (accepting by default).
class RecordingAppLauncher final : public AppLauncher {
public:
    bool launchApp(const QString &bundlePath) override { return record(m_launched, bundlePath); }
    bool revealInFileManager(const QString &path) override { return record(m_revealed, path); }
    bool openFile(const QString &path) override { return record(m_opened, path); }

    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }
    const QStringList &launchedApps() const { return m_launched; }
    const QStringList &revealedPaths() const { return m_revealed; }
    const QStringList &openedFiles() const { return m_opened; }

private:
    bool record(QStringList &list, const QString &path)
    {
        // Recorded before the answer is given, so a request that is refused still shows in its
        // list.
        list.append(path);
        return m_succeeds;
    }

    bool m_succeeds = true;
    QStringList m_launched;
    QStringList m_revealed;
    QStringList m_opened;
};

} // namespace velmora
