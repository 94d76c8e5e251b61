#pragma once

#include "KnownAppHint.h"
#include "PresetConfig.h"

#include <QString>
#include <optional>

namespace velmora {

// How an application is matched against the configuration's known-application hints: by
// bundle identifier when it has a non-empty one and the hint has bundle patterns, failing that by
// name patterns against its name, failing that against its bundle file name without extension.
namespace KnownAppHintMatch {

bool matches(const KnownAppHint &hint, const std::optional<QString> &bundleIdentifier,
             const QString &appName, const QString &fileBaseName);

// The first hint of the configuration that matches, or none.
std::optional<KnownAppHint> firstMatching(const PresetConfig &config,
                                          const std::optional<QString> &bundleIdentifier,
                                          const QString &appName, const QString &fileBaseName);

} // namespace KnownAppHintMatch
} // namespace velmora
