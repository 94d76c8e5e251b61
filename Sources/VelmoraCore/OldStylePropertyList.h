#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace velmora::OldStylePropertyList {

// The text of an old-style property list: UTF-8, or UTF-16 in either byte order, with or
// without a byte-order mark (UTF-16 without one is recognised by its NUL bytes).
QString decodeText(const QByteArray &data);

// Parses the old-style text form, including the ".strings" form of top-level `key = value;`
// entries. Throws CoreError on malformed or too deeply nested input.
QVariant parse(const QString &text);

} // namespace velmora::OldStylePropertyList
