/*
 * Picks the hint for an app by testing the configuration's hints in their listed order.
 */
#include "KnownAppHintMatch.h"

#include "Glob.h"

namespace velmora::KnownAppHintMatch {

bool matches(const KnownAppHint &hint, const std::optional<QString> &bundleIdentifier,
             const QString &appName, const QString &fileBaseName)
{
    // The file name helps when the shown name differs: "Foo Player" in "foo.app" still meets the
    // name pattern "foo".
    return hint.matches(bundleIdentifier, appName)
        || Glob::matchesAny(hint.namePatterns.value_or(QStringList()), fileBaseName);
}

std::optional<KnownAppHint> firstMatching(const PresetConfig &config,
                                          const std::optional<QString> &bundleIdentifier,
                                          const QString &appName, const QString &fileBaseName)
{
    if (!config.knownApps)
        return std::nullopt;
    // Order decides: an early hint that matches by name wins over a later one that matches by
    // bundle identifier.
    for (const KnownAppHint &hint : *config.knownApps) {
        if (matches(hint, bundleIdentifier, appName, fileBaseName))
            return hint;
    }
    return std::nullopt;
}

} // namespace velmora::KnownAppHintMatch
