#pragma once

#include <QtGlobal>

namespace velmora {

// The matching loop shared by every form of a glob: "*" any run of characters (also none), "?"
// one character, anything else itself. One backtrack point suffices: when the rest fails, the
// last star seen absorbs one more character. A star is tried before a literal comparison, so a
// "*" in the pattern also stands for a "*" in the value.
template <typename IsStar, typename IsAny, typename Same>
bool wildcardMatches(qsizetype patternSize, qsizetype valueSize, IsStar isStar, IsAny isAny, Same same)
{
    qsizetype pi = 0;
    qsizetype vi = 0;
    qsizetype star = -1;      // pattern position of the last star seen
    qsizetype starValue = 0;  // value position that star was last tried from
    while (vi < valueSize) {
        if (pi < patternSize && isStar(pi)) {
            star = pi++;
            starValue = vi;
        } else if (pi < patternSize && (isAny(pi) || same(pi, vi))) {
            ++pi;
            ++vi;
        } else if (star >= 0) {
            pi = star + 1;
            vi = ++starValue;
        } else {
            return false;
        }
    }
    while (pi < patternSize && isStar(pi))
        ++pi;
    return pi == patternSize;
}

} // namespace velmora
