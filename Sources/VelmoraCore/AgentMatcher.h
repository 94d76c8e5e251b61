#pragma once

#include "AgentPatternSet.h"
#include "GlobPattern.h"
#include "InstalledApp.h"

#include <QList>
#include <memory>

namespace velmora {

// The agent patterns compiled once, for testing every installed application against them: by
// bundle identifier when the app has a non-empty one, else (or when none matched) by its name or
// its bundle's file name without the extension. Immutable; any thread.
class AgentMatcher {
public:
    explicit AgentMatcher(const AgentPatternSet &patterns);

    // The matcher of these patterns, compiled when they differ from the last ones asked for
    // (a configuration keeps its patterns for many scans). Thread-safe.
    static std::shared_ptr<const AgentMatcher> shared(const AgentPatternSet &patterns);

    bool isAgent(const InstalledApp &app) const;
    const AgentPatternSet &patterns() const { return m_patterns; }

private:
    AgentPatternSet m_patterns;
    QList<GlobPattern> m_names;
    QList<GlobPattern> m_bundleIDs;
};

} // namespace velmora
