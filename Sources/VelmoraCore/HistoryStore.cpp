#include "HistoryStore.h"

#include <QJsonArray>

namespace velmora {

HistoryStore::HistoryStore(QString fileURL) : m_fileURL(std::move(fileURL)), m_file(m_fileURL) {}

QList<HistoryRecord> HistoryStore::load()
{
    QMutexLocker locker(&m_lock);
    return loadLocked();
}

void HistoryStore::save(const QList<HistoryRecord> &records)
{
    QMutexLocker locker(&m_lock);
    // Reading first tells the file whether what it would replace is damaged and must be kept.
    loadLocked();
    saveLocked(records);
}

QList<HistoryRecord> HistoryStore::append(const HistoryRecord &record)
{
    QMutexLocker locker(&m_lock);
    QList<HistoryRecord> records = loadLocked();
    records.prepend(record);
    if (records.size() > maxRecords)
        records.resize(maxRecords);
    saveLocked(records);
    return records;
}

std::optional<HistoryRecord> HistoryStore::latest(const QString &appPath)
{
    QMutexLocker locker(&m_lock);
    for (const HistoryRecord &record : loadLocked()) {
        if (record.appPath == appPath)
            return record;
    }
    return std::nullopt;
}

QList<HistoryRecord> HistoryStore::loadLocked()
{
    return m_file.readDecoded([](const QJsonValue &document) -> std::optional<QList<HistoryRecord>> {
        if (!document.isArray())
            return std::nullopt;
        QList<HistoryRecord> records;
        for (const QJsonValue &value : document.toArray()) {
            const std::optional<HistoryRecord> record = HistoryRecord::fromJson(value);
            if (!record)
                return std::nullopt;
            records.append(*record);
        }
        return records;
    });
}

void HistoryStore::saveLocked(const QList<HistoryRecord> &records)
{
    QJsonArray array;
    for (const HistoryRecord &record : records)
        array.append(record.toJson());
    m_file.write(array);
}

} // namespace velmora
