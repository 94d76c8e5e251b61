#include "Glob.h"

#include "GlobPattern.h"
#include "WildcardMatch.h"

#include <QHash>

namespace velmora {

bool Glob::matches(const QString &pattern, const QString &value)
{
    return GlobPattern(pattern).matches(value);
}

bool Glob::matches(const GlobText &pattern, const GlobText &value)
{
    return wildcardMatches(
        pattern.size(), value.size(), [&](qsizetype p) { return pattern.isCharacter(p, u'*'); },
        [&](qsizetype p) { return pattern.isCharacter(p, u'?'); },
        [&](qsizetype p, qsizetype v) { return pattern.at(p) == value.at(v); });
}

namespace {

// Configurations hold a few lists of patterns that meet every installed application on each
// pass; each thread keeps them compiled. Bounded, in case patterns come from somewhere unbounded.
const QList<GlobPattern> &compiledPatterns(const QStringList &patterns)
{
    thread_local QHash<QStringList, QList<GlobPattern>> compiled;
    if (const auto found = compiled.constFind(patterns); found != compiled.cend())
        return *found;
    if (compiled.size() >= 256)
        compiled.clear();
    return *compiled.insert(patterns, GlobPattern::compileAll(patterns));
}

} // namespace

bool Glob::matchesAny(const QStringList &patterns, const QString &value)
{
    return GlobPattern::anyMatches(compiledPatterns(patterns), value);
}

} // namespace velmora
