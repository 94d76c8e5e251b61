#pragma once

#include "GrantLogState.h"
#include "JsonStateFile.h"

#include <QMutex>
#include <QString>

namespace velmora {

// Owns "grants.json". Each load and save holds the store's lock throughout, so one store may be
// used from several threads.
class GrantLogStore {
public:
    explicit GrantLogStore(const QString &fileURL);

    const QString &fileURL() const { return m_fileURL; }

    // Never fails: a missing file, or one that is not the grant log's JSON, gives the empty log.
    // Stored paths come back standardised.
    GrantLogState load();
    // Throws CoreError; on failure the previous file is left as it was.
    void save(const GrantLogState &state);

private:
    const QString m_fileURL;
    QMutex m_lock;
    JsonStateFile m_file;
};

} // namespace velmora
