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
// pass; each thread keeps them compiled. A list is found by its own data first (the copy kept here
// holds that data alive, so the same address and size is the same list), else by its content.
// Bounded, in case patterns come from somewhere unbounded.
const QList<GlobPattern> &compiledPatterns(const QStringList &patterns)
{
    struct Compiled {
        QStringList source;
        QList<GlobPattern> patterns;
    };
    thread_local QHash<const QString *, Compiled> bySource;
    thread_local QHash<QStringList, QList<GlobPattern>> byContent;
    const auto found = bySource.constFind(patterns.constData());
    if (found != bySource.cend() && found->source.constData() == patterns.constData()
        && found->source.size() == patterns.size())
        return found->patterns;
    if (bySource.size() >= 256 || byContent.size() >= 256) {
        bySource.clear();
        byContent.clear();
    }
    auto compiled = byContent.constFind(patterns);
    if (compiled == byContent.cend())
        compiled = byContent.insert(patterns, GlobPattern::compileAll(patterns));
    return bySource.insert(patterns.constData(), Compiled{patterns, *compiled})->patterns;
}

} // namespace

bool Glob::matchesAny(const QStringList &patterns, const QString &value)
{
    return GlobPattern::anyMatches(compiledPatterns(patterns), value);
}

} // namespace velmora
