#pragma once

#include "GlobText.h"

#include <QString>
#include <QStringList>

namespace velmora {

// Wildcard matching of whole values: "*" any run of characters (also none), "?" exactly one
// character, anything else itself. Case-insensitive (full Unicode lower-casing); characters are
// user-perceived characters compared by canonical equivalence. Stateless; any thread.
class Glob {
public:
    Glob() = delete;
    static bool matches(const QString &pattern, const QString &value);
    static bool matches(const GlobText &pattern, const GlobText &value);
    // True when one of the patterns matches, tried in order.
    static bool matchesAny(const QStringList &patterns, const QString &value);
};

} // namespace velmora
