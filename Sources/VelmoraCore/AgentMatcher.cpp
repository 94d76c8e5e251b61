#include "AgentMatcher.h"

#include "BundleBaseName.h"

#include <QMutex>

namespace velmora {

AgentMatcher::AgentMatcher(const AgentPatternSet &patterns)
    : m_patterns(patterns), m_names(GlobPattern::compileAll(patterns.namePatterns))
    , m_bundleIDs(GlobPattern::compileAll(patterns.bundleIDPatterns))
{
}

std::shared_ptr<const AgentMatcher> AgentMatcher::shared(const AgentPatternSet &patterns)
{
    static QMutex lock;
    static std::shared_ptr<const AgentMatcher> last;
    QMutexLocker locker(&lock);
    if (!last || last->patterns() != patterns)
        last = std::make_shared<const AgentMatcher>(patterns);
    return last;
}

bool AgentMatcher::isAgent(const InstalledApp &app) const
{
    if (app.bundleIdentifier && !app.bundleIdentifier->isEmpty() && GlobPattern::anyMatches(m_bundleIDs, *app.bundleIdentifier))
        return true;
    // A pattern that matches the name or the file stem: either list succeeding is the same test.
    // The stem is usually the name itself, which needs no second try.
    if (GlobPattern::anyMatches(m_names, app.name))
        return true;
    const QString stem = bundleBaseName(app.url);
    return stem != app.name && GlobPattern::anyMatches(m_names, stem);
}

} // namespace velmora
