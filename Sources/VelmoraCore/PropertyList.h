#pragma once

#include "FileStamp.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace velmora {

// Property lists from outside: XML and binary (libplist) and the old-style text form of
// ".strings" files (our own parser). Values come back as QVariant: QVariantMap for a dictionary
// (keys are always strings), QVariantList, QString, qint64, double, bool, QByteArray (data),
// QDateTime (date, UTC). libplist 2.2 keeps integers as 64 unsigned bits without their sign, so
// a value above the signed range reads as negative. The old-style form has strings only (no
// numbers). Input is untrusted: size, nesting and the expansion of shared binary objects are
// capped; errors carry a PropertyListErrorCode (PropertyListError.h).
namespace PropertyList {

inline constexpr qsizetype maxInputBytes = 8 * 1024 * 1024;
inline constexpr int maxNestingDepth = 256;
// A binary list may share one object many times; libplist copies each use.
inline constexpr qint64 maxExpandedObjects = 1'000'000;

// Tells which entries of the root dictionary a reader wants, by key (UTF-8); the XML and binary
// readers leave the others out unconverted, the text reader keeps every entry.
using RootKeyFilter = std::function<bool(QByteArrayView key)>;

// Throws CoreError (domain "Velmora.PropertyList") when the bytes are no property list.
QVariant parse(const QByteArray &data, const RootKeyFilter &keepRootKey = {});

// Reads and parses a file; a read failure throws CoreError carrying the read error's description.
// `readStamp`, when given, receives the stamp of the file as it was read.
QVariant readFile(const QString &path, FileStamp *readStamp = nullptr, const RootKeyFilter &keepRootKey = {});

// The string entries of a strings-table file (".strings" in any property-list form): none when
// the file is missing, unreadable, no property list, or its root is no dictionary. Entries
// whose value is not a string are dropped.
std::optional<QHash<QString, QString>> readStringEntries(const QString &path);

// The generic textual description of a value (numbers, booleans, dates, containers).
QString describe(const QVariant &value);

} // namespace PropertyList
} // namespace velmora
