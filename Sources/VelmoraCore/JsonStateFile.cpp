/*
 * Reads and replaces one JSON file, carrying two facts from a read to the next write: whether the
 * file was damaged, and the exact bytes last read or written. read() resets both and sets them
 * from what it finds. write() moves a damaged file aside first, then replaces the path through a
 * temporary file. It does not look at the old content itself, so a read() or a successful
 * holdsLastSeenContent() has to come before it.
 */
#include "JsonStateFile.h"

#include "AppPath.h"
#include "CoreError.h"
#include "RegularFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <cstdio>  // renameat2
#include <fcntl.h>
#include <sys/stat.h>

namespace velmora {

namespace {

const auto errorDomain = QStringLiteral("Velmora.StateFile");
constexpr int maxDamagedCopies = 10'000;

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isAsciiLower(QChar c) { return c >= u'a' && c <= u'z'; }

// QSaveFile writes "<name>.XXXXXX" beside the file, six random letters of both cases, and renames
// it over the file when done. A name that is all one case or capitalised only at the front
// ("backup", "Backup", "BACKUP") is taken for a person's own file and left alone; Qt's random
// names are nearly always mixed.
bool isLeftoverSaveFile(const QString &stateFileName, const QString &candidate)
{
    constexpr qsizetype randomLength = 6;
    // For "history.json" a match such as "history.json.aBcDeF" has 12 + 1 + 6 = 19 characters. The
    // length is tested first, which keeps the index of the dot in range.
    if (candidate.size() != stateFileName.size() + 1 + randomLength || !candidate.startsWith(stateFileName)
        || candidate[stateFileName.size()] != u'.')
        return false;
    const QStringView random = QStringView(candidate).last(randomLength);
    bool capitalAfterFirst = false;
    bool lower = false;
    for (qsizetype i = 0; i < random.size(); ++i) {
        if (!isAsciiLetter(random[i]))
            return false;
        // A capital in first place does not count, so "Backup" is kept while "bacKup" would be
        // removed.
        capitalAfterFirst |= i > 0 && isAsciiUpper(random[i]);
        lower |= isAsciiLower(random[i]);
    }
    return capitalAfterFirst && lower;
}

// Renames without ever replacing what is at `to`; false with errno set when it cannot.
bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: look first (the store's lock keeps this
    // process from racing itself).
    struct stat existing {};
    // lstat does not follow links, so even a dangling symbolic link counts as a name in use.
    if (::lstat(to.constData(), &existing) == 0) {
        // Set by hand because lstat succeeded; moveDamagedFileAside() takes EEXIST as the sign to
        // try the next number.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

} // namespace

JsonStateFile::JsonStateFile(QString path) : m_path(std::move(path)) {}

std::optional<QJsonValue> JsonStateFile::read()
{
    m_damaged = false;
    m_lastSeen.reset();
    if (!m_leftoversRemoved) {
        // Set before the clean-up, so it runs at most once per object, whatever its outcome.
        m_leftoversRemoved = true;
        removeLeftoverTemporaryFiles();
    }
    const RegularFileReader::Result file = RegularFileReader::read(m_path, maxBytes);
    if (file.status == RegularFileReader::Status::Missing)
        return std::nullopt;
    if (!file.isRead()) {
        // Something is there but could not be read, so the next write must keep it aside, unlike
        // the missing file above.
        m_damaged = true;
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.data, &error);
    if (error.error != QJsonParseError::NoError) {
        m_damaged = true;
        return std::nullopt;
    }
    // Recorded before the store's decoder has seen the document; markDamaged() clears it again if
    // the decoder refuses.
    m_lastSeen = file.data;
    if (document.isObject())
        return QJsonValue(document.object());
    return QJsonValue(document.array());
}

bool JsonStateFile::holdsLastSeenContent() const
{
    if (!m_lastSeen || m_damaged)
        return false;
    const RegularFileReader::Result file = RegularFileReader::read(m_path, maxBytes);
    return file.isRead() && file.data == *m_lastSeen;
}

QByteArray JsonStateFile::encode(const QJsonValue &value)
{
    // A value that is neither array nor object is written as an empty object, as toObject() gives
    // one.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray())
                                                   : QJsonDocument(value.toObject());
    // QJsonObject keeps its keys sorted; a "/" can only occur inside a string in JSON text.
    QByteArray text = document.toJson(QJsonDocument::Indented);
    // Turns "a/b" into "a\/b", which a JSON parser reads back as the same string.
    text.replace("/", "\\/");
    return text;
}

std::optional<QStringList> JsonStateFile::pathList(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    QStringList paths;
    paths.reserve(array.size());
    QSet<QString> seen;
    seen.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isString())
            return std::nullopt;
        // Standardised before the duplicate test, so two spellings of one path meet as equal and
        // the first position is kept.
        QString path = standardizedPath(element.toString());
        if (!seen.contains(path)) {
            seen.insert(path);
            paths.append(std::move(path));
        }
    }
    return paths;
}

void JsonStateFile::moveDamagedFileAside()
{
    const QByteArray from = QFile::encodeName(m_path);
    for (int number = 1; number <= maxDamagedCopies; ++number) {
        const QString aside = m_path + QStringLiteral(".damaged") + (number > 1 ? QStringLiteral("-%1").arg(number) : QString());
        if (renameWithoutReplacing(from, QFile::encodeName(aside)) || errno == ENOENT)
            return;  // kept, or gone since it was read: nothing to keep
        // These two errors mean the name is taken, so ".damaged" is followed by ".damaged-2" and
        // so on. Another error would not change with the number, so it ends the search.
        if (errno != EEXIST && errno != ENOTEMPTY)
            throw CoreError(errorDomain, 2, QStringLiteral("Cannot move the damaged file %1 aside: %2")
                                                .arg(m_path, qt_error_string(errno)));
    }
    throw CoreError(errorDomain, 2, QStringLiteral("Cannot move the damaged file %1 aside: %2 damaged copies are kept already")
                                        .arg(m_path).arg(maxDamagedCopies));
}

void JsonStateFile::removeLeftoverTemporaryFiles()
{
    const QFileInfo info(m_path);
    const QString name = info.fileName();
    QDir folder = info.absoluteDir();
    // Hidden files are listed too, because the temporary file of a state file whose name starts
    // with a dot is itself hidden.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &entry : entries) {
        if (isLeftoverSaveFile(name, entry))
            folder.remove(entry);
    }
}

void JsonStateFile::write(const QJsonValue &value)
{
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        throw CoreError(errorDomain, 1, QStringLiteral("Cannot create the folder %1").arg(info.absolutePath()));

    // Has to come before the commit, which would replace the damaged file. If a later step fails,
    // the flag stays set, and a repeated write finds nothing to move and goes on.
    if (m_damaged)
        moveDamagedFileAside();

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw CoreError(errorDomain, 3, file.errorString());
    const QByteArray bytes = encode(value);
    // Forgotten before the outcome is known: after a failed write holdsLastSeenContent() answers
    // false, and the store reads the file again before its next save.
    m_lastSeen.reset();
    // Without a successful commit the temporary file is discarded and the path is not touched.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw CoreError(errorDomain, 4, file.errorString());
    m_damaged = false;
    m_lastSeen = bytes;
}

} // namespace velmora
