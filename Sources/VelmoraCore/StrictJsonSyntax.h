#pragma once

#include "JsonObjectMembers.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace velmora {

// The syntax of JSON text exactly as RFC 8259 writes it, checked before Qt's reader, which lets
// some broken text through (a raw line break or tab inside a string, a number written "1." or
// ".5", a leading zero). UTF-8 only; a leading byte-order mark is ignored, as the RFC allows.
// Iterative, so deep nesting costs no stack. Says nothing about duplicate keys or meaning.
namespace StrictJsonSyntax {

struct Error {
    qsizetype offset;   // of the first byte that does not fit
    QString problem;    // in English, for the decoding detail
};

// None when `text` is one well-formed JSON value with optional white space around it.
std::optional<Error> check(const QByteArray &text);

// check(), and from the same walk over the text the top-level object's members, in the order
// written, duplicates kept. Members only for well-formed text, and none when the text is no object,
// begins with a byte-order mark, has a member name holding an escape or nests deeper than
// `maxDepth`: a full parser reads those.
struct Checked {
    std::optional<Error> error;
    std::optional<QList<JsonObjectMembers::Member>> members;
};
Checked checkAndReadMembers(const QByteArray &text, int maxDepth);

} // namespace StrictJsonSyntax
} // namespace velmora
