/*
 * Keeps past sessions as one JSON array with the newest in front. The base class loads and saves
 * through decode and encode; append and latest take its lock themselves and so call only the
 * Locked methods, as QMutex is not recursive.
 */
#include "HistoryStore.h"

#include <QJsonArray>

namespace velmora {

namespace {

std::optional<QList<HistoryRecord>> decode(const QJsonValue &document)
{
    if (!document.isArray())
        return std::nullopt;
    QList<HistoryRecord> records;
    for (const QJsonValue &value : document.toArray()) {
        const std::optional<HistoryRecord> record = HistoryRecord::fromJson(value);
        // One bad record refuses the whole list: the file is then marked damaged and kept aside by
        // the next save.
        if (!record)
            return std::nullopt;
        records.append(*record);
    }
    return records;
}

QJsonValue encode(const QList<HistoryRecord> &records)
{
    QJsonArray array;
    for (const HistoryRecord &record : records)
        array.append(record.toJson());
    return array;
}

} // namespace

HistoryStore::HistoryStore(QString fileURL) : JsonStateStore(std::move(fileURL), decode, encode) {}

QList<HistoryRecord> HistoryStore::append(const HistoryRecord &record)
{
    QMutexLocker locker(&lock());
    QList<HistoryRecord> records = loadLocked();
    records.prepend(record);
    // With 500 records stored, prepending makes 501 and this drops the last one.
    if (records.size() > maxRecords)
        records.resize(maxRecords);
    writeLocked(records);
    return records;
}

std::optional<HistoryRecord> HistoryStore::latest(const QString &appPath)
{
    QMutexLocker locker(&lock());
    for (const HistoryRecord &record : loadLocked()) {
        if (record.appPath == appPath)
            return record;
    }
    return std::nullopt;
}

} // namespace velmora
