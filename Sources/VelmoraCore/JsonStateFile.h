#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace velmora {

// One JSON state file of ours. Reading never fails; a file that exists but cannot be read or
// decoded is remembered as damaged and moved aside to "<name>.damaged" by the next save, so the
// user's data is never silently overwritten. Not thread-safe: the owning store holds its lock
// across a whole load or save.
class JsonStateFile {
public:
    explicit JsonStateFile(QString path);

    const QString &path() const { return m_path; }
    QString damagedPath() const { return m_path + QStringLiteral(".damaged"); }

    // The parsed document, or none when the file is missing (not damaged) or undecodable (damaged).
    std::optional<QJsonValue> read();
    // The store found the JSON well-formed but not of its shape.
    void markDamaged() { m_damaged = true; }
    bool isDamaged() const { return m_damaged; }

    // Creates the folder, moves a damaged file aside, writes atomically. Throws CoreError; a failed
    // write leaves the previous file as it was.
    void write(const QJsonValue &value);

    // Pretty-printed, keys sorted, forward slashes escaped.
    static QByteArray encode(const QJsonValue &value);

private:
    QString m_path;
    bool m_damaged = false;
};

} // namespace velmora
