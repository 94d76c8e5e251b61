#include "Glob.h"

#include <QHash>

#include <algorithm>

namespace velmora {

bool Glob::matches(const QString &pattern, const QString &value)
{
    return matches(GlobText(pattern), GlobText(value));
}

bool Glob::matches(const GlobText &p, const GlobText &v)
{
    qsizetype pi = 0;
    qsizetype vi = 0;
    qsizetype star = -1;        // pattern position of the last star seen
    qsizetype starValue = 0;    // value position that star was last tried from
    while (vi < v.size()) {
        if (pi < p.size() && p.isCharacter(pi, u'?')) {
            ++pi;
            ++vi;
        } else if (pi < p.size() && p.at(pi) == v.at(vi)) {
            ++pi;
            ++vi;
        } else if (pi < p.size() && p.isCharacter(pi, u'*')) {
            star = pi;
            starValue = vi;
            ++pi;
        } else {
            if (star < 0)
                return false;
            // The last star absorbs one more character.
            vi = ++starValue;
            pi = star + 1;
        }
    }
    while (pi < p.size() && p.isCharacter(pi, u'*'))
        ++pi;
    return pi == p.size();
}

namespace {

// Configurations hold a few dozen patterns that meet every installed application on each pass;
// each thread keeps them prepared. Bounded, in case patterns come from somewhere unbounded.
const GlobText &preparedPattern(const QString &pattern)
{
    thread_local QHash<QString, GlobText> prepared;
    if (const auto found = prepared.constFind(pattern); found != prepared.cend())
        return *found;
    if (prepared.size() >= 4096)
        prepared.clear();
    return *prepared.insert(pattern, GlobText(pattern));
}

} // namespace

bool Glob::matchesAny(const QStringList &patterns, const QString &value)
{
    const GlobText prepared(value);
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&prepared](const QString &pattern) { return matches(preparedPattern(pattern), prepared); });
}

} // namespace velmora
