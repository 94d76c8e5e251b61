#include "KnownAppHintMatch.h"

#include "Glob.h"

#include <algorithm>

namespace velmora::KnownAppHintMatch {

namespace {

bool anyPatternMatches(const std::optional<QStringList> &patterns, const QString &value)
{
    if (!patterns)
        return false;
    return std::any_of(patterns->cbegin(), patterns->cend(),
                       [&](const QString &pattern) { return Glob::matches(pattern, value); });
}

} // namespace

bool matches(const KnownAppHint &hint, const std::optional<QString> &bundleIdentifier,
             const QString &appName, const QString &fileBaseName)
{
    if (bundleIdentifier && !bundleIdentifier->isEmpty()
        && anyPatternMatches(hint.bundleIDPatterns, *bundleIdentifier))
        return true;
    return anyPatternMatches(hint.namePatterns, appName) || anyPatternMatches(hint.namePatterns, fileBaseName);
}

std::optional<KnownAppHint> firstMatching(const PresetConfig &config,
                                          const std::optional<QString> &bundleIdentifier,
                                          const QString &appName, const QString &fileBaseName)
{
    if (!config.knownApps)
        return std::nullopt;
    for (const KnownAppHint &hint : *config.knownApps) {
        if (matches(hint, bundleIdentifier, appName, fileBaseName))
            return hint;
    }
    return std::nullopt;
}

} // namespace velmora::KnownAppHintMatch
