#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace velmora {

// Property lists from outside: XML and binary (libplist) and the old-style text form of
// ".strings" files (our own parser). Values come back as QVariant: QVariantMap for a dictionary,
// QVariantList, QString, qint64 (or quint64 above its range), double, bool, QByteArray (data),
// QDateTime (date). Input is untrusted: size and nesting are capped.
namespace PropertyList {

inline constexpr qsizetype maxInputBytes = 8 * 1024 * 1024;
inline constexpr int maxNestingDepth = 256;
// A binary list may share one object many times; libplist copies each use.
inline constexpr qint64 maxExpandedObjects = 1'000'000;

// Throws CoreError (domain "Velmora.PropertyList") when the bytes are no property list.
QVariant parse(const QByteArray &data);

// Reads and parses a file; a read failure throws CoreError carrying the read error's description.
QVariant readFile(const QString &path);

// The generic textual description of a value (numbers, booleans, dates, containers).
QString describe(const QVariant &value);

} // namespace PropertyList
} // namespace velmora
