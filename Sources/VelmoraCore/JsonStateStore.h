#pragma once

#include "JsonStateFile.h"

#include <QJsonValue>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <optional>

namespace velmora {

// One JSON state file of ours with its own lock, held across a whole load or a whole save, so one
// store may be used from several threads. Loading never fails (nothing decodable gives the empty
// State); saving creates the folder, keeps a damaged file aside and writes atomically, throwing
// CoreError on failure. A concrete store passes its JSON decoder and encoder.
template <typename State>
class JsonStateStore {
public:
    using Decode = std::optional<State> (*)(const QJsonValue &document);
    using Encode = QJsonValue (*)(const State &state);

    JsonStateStore(const JsonStateStore &) = delete;
    JsonStateStore &operator=(const JsonStateStore &) = delete;

    const QString &fileURL() const { return m_fileURL; }

    State load()
    {
        QMutexLocker locker(&m_lock);
        return loadLocked();
    }

    void save(const State &state)
    {
        QMutexLocker locker(&m_lock);
        saveLocked(state);
    }

    // Saves made from several threads, numbered in the order their states were made: one whose
    // number is below that of a save already made is dropped, so an older state never replaces a
    // newer one. Answers whether it wrote; throws as save() does.
    bool saveInOrder(const State &state, quint64 order)
    {
        QMutexLocker locker(&m_lock);
        if (order < m_lastOrder)
            return false;
        m_lastOrder = order;
        saveLocked(state);
        return true;
    }

protected:
    JsonStateStore(QString fileURL, Decode decode, Encode encode)
        : m_fileURL(std::move(fileURL)), m_file(m_fileURL), m_decode(decode), m_encode(encode)
    {
    }

    // For operations of a concrete store that read and write under one hold of the lock.
    QMutex &lock() { return m_lock; }
    State loadLocked() { return m_file.readDecoded(m_decode); }
    // Only right after loadLocked(), which has looked at the file being replaced.
    void writeLocked(const State &state) { m_file.write(m_encode(state)); }

private:
    void saveLocked(const State &state)
    {
        // Reading first tells whether the file it replaces is damaged (also when it was damaged
        // after the last load) and must be kept aside; a file still holding what was last loaded
        // or saved is whole, and comparing its bytes spares decoding it again.
        if (!m_file.holdsLastSeenContent())
            loadLocked();
        writeLocked(state);
    }

    const QString m_fileURL;
    quint64 m_lastOrder = 0;  // guarded by m_lock
    QMutex m_lock;
    JsonStateFile m_file;
    Decode m_decode;
    Encode m_encode;
};

} // namespace velmora
