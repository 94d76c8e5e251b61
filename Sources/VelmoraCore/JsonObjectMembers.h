#pragma once

#include <QByteArrayView>
#include <QList>
#include <optional>

namespace velmora {

// The members of a JSON object read straight from its text, each value left as text: for reading a
// few top-level fields of a large document without parsing everything nested in it
// (StrictJsonSyntax::checkAndReadMembers gathers them while checking the text).
namespace JsonObjectMembers {

struct Member {
    QByteArrayView key;    // as written: no escapes
    QByteArrayView value;  // the whole value's text, without the white space around it
};

// The value of the last member named `key` when that is `true` or `false`, as a full parser keeps
// the last of duplicate keys; none for any other value or no such member.
std::optional<bool> lastBool(const QList<Member> &members, QByteArrayView key);

} // namespace JsonObjectMembers
} // namespace velmora
