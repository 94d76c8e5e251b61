#pragma once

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

} // namespace StrictJsonSyntax
} // namespace velmora
