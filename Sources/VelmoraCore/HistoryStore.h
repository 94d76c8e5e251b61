#pragma once

#include "HistoryRecord.h"
#include "JsonStateFile.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <optional>

namespace velmora {

// A JSON list of past guide sessions, newest first. Every operation holds the store's lock, and
// append holds it across its read and its write, so concurrent appends through one store lose
// nothing. The caller chooses the file.
class HistoryStore {
public:
    static constexpr qsizetype maxRecords = 500;

    explicit HistoryStore(QString fileURL);
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    const QString &fileURL() const { return m_fileURL; }

    // Never fails: a missing, unreadable or malformed file gives an empty list (and a file that
    // exists but cannot be decoded is moved aside to "<name>.damaged" by the next save).
    QList<HistoryRecord> load();
    // Throws CoreError; the previous file then stays as it was.
    void save(const QList<HistoryRecord> &records);
    // Puts the record first, keeps the newest maxRecords and saves; returns the saved list.
    // Throws CoreError when the save fails.
    QList<HistoryRecord> append(const HistoryRecord &record);
    // The newest record whose appPath equals the text exactly.
    std::optional<HistoryRecord> latest(const QString &appPath);

private:
    QList<HistoryRecord> loadLocked();
    void saveLocked(const QList<HistoryRecord> &records);

    const QString m_fileURL;
    QMutex m_lock;
    JsonStateFile m_file;
};

} // namespace velmora
