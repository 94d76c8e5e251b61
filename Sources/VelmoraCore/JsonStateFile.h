#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// One JSON state file of ours. Reading never fails; a file that exists but cannot be read or
// decoded (also a pipe, a device or a file above maxBytes) is remembered as damaged and moved
// aside to a new "<name>.damaged", "<name>.damaged-2", ... by the next save, so the user's data is
// never silently overwritten and no older copy is ever replaced. The first read also removes
// what a save killed half-way left behind: our own "<name>.XXXXXX" temporary files. Not
// thread-safe: the owning store holds its lock across a whole load or save.
class JsonStateFile {
public:
    static constexpr qsizetype maxBytes = 8 * 1024 * 1024;

    explicit JsonStateFile(QString path);

    const QString &path() const { return m_path; }

    // The parsed document, or none when the file is missing (not damaged) or undecodable (damaged).
    std::optional<QJsonValue> read();
    // The store found the JSON well-formed but not of its shape.
    void markDamaged()
    {
        m_damaged = true;
        m_lastSeen.reset();
    }

    // read() through the store's decoder (QJsonValue -> std::optional<State>); a document the
    // decoder refuses marks the file damaged. The empty State when nothing could be decoded.
    template <typename Decode>
    auto readDecoded(Decode decode) -> typename decltype(decode(QJsonValue()))::value_type
    {
        const std::optional<QJsonValue> document = read();
        if (!document)
            return {};
        auto state = decode(*document);
        if (!state) {
            markDamaged();
            return {};
        }
        return *std::move(state);
    }
    bool isDamaged() const { return m_damaged; }
    // The file holds byte for byte what was last read from it and decoded, or written to it: it is
    // whole, so a save may replace it without decoding it again.
    bool holdsLastSeenContent() const;

    // Creates the folder, moves a damaged file aside, writes atomically. Throws CoreError naming
    // the file and the reason; a failed write leaves the previous file as it was.
    void write(const QJsonValue &value);

    // Pretty-printed, keys sorted, forward slashes escaped.
    static QByteArray encode(const QJsonValue &value);

    // An array of app paths as read from a file: each standardised, later duplicates dropped, so
    // equivalent spellings of one bundle compare equal. None when it is not an array of strings.
    static std::optional<QStringList> pathList(const QJsonValue &value);

private:
    void moveDamagedFileAside();
    void removeLeftoverTemporaryFiles();

    QString m_path;
    bool m_damaged = false;
    bool m_leftoversRemoved = false;
    std::optional<QByteArray> m_lastSeen;  // the content last read whole and decoded, or written
};

} // namespace velmora
