#pragma once

#include "HistoryRecord.h"
#include "JsonStateStore.h"

#include <QList>
#include <QString>
#include <optional>

namespace velmora {

// A JSON list of past guide sessions, newest first; the caller chooses the file. load() never
// fails (a missing, unreadable or malformed file gives an empty list, and one that exists but
// cannot be decoded is moved aside to a new "<name>.damaged…" copy by the next save); save()
// throws CoreError and the previous file then stays as it was. append holds the lock across its
// read and its write, so concurrent appends through one store lose nothing.
class HistoryStore : public JsonStateStore<QList<HistoryRecord>> {
public:
    static constexpr qsizetype maxRecords = 500;

    explicit HistoryStore(QString fileURL);

    // Puts the record first, keeps the newest maxRecords and saves; returns the saved list.
    // Throws CoreError when the save fails.
    QList<HistoryRecord> append(const HistoryRecord &record);
    // The newest record whose appPath equals the text exactly.
    std::optional<HistoryRecord> latest(const QString &appPath);
};

} // namespace velmora
