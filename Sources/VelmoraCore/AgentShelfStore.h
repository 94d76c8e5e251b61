#pragma once

#include "AgentShelfState.h"
#include "JsonStateFile.h"

#include <QMutex>
#include <QString>

namespace velmora {

// Owns "agent-shelf.json". Each load and save holds the store's lock throughout, so one store
// may be used from several threads.
class AgentShelfStore {
public:
    explicit AgentShelfStore(const QString &fileURL);

    const QString &fileURL() const { return m_fileURL; }

    // Never fails: a missing file, or one that is not the shelf's JSON, gives the empty state.
    AgentShelfState load();
    // Throws CoreError; on failure the previous file is left as it was.
    void save(const AgentShelfState &state);

private:
    const QString m_fileURL;
    QMutex m_lock;
    JsonStateFile m_file;
};

} // namespace velmora
