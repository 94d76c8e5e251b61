#pragma once

#include "AppLanguage.h"

#include <QString>
#include <optional>

namespace velmora {

// Decides whether a text of a permission or preset is shown as the configuration in force has it
// (C), or replaced by its translation: a text that differs from the built-in definition's (B) was
// changed by the user and stands as written in every language.
//
// `builtIn` is none when the built-in configuration has no definition with that id; otherwise it
// holds B, which for optional fields may itself be absent.
class TextOverrideRule {
public:
    enum class Source { configured, translation };

    TextOverrideRule() = delete;

    // title, tip, preset name.
    static Source forRequiredText(const QString &configured, const std::optional<QString> &builtIn);
    // why, triggerHint, preset summary: a missing text may still come from the tables.
    static Source forOptionalText(const std::optional<QString> &configured,
                                  const std::optional<std::optional<QString>> &builtIn);
    // triggerPrompt, systemNameNote: a missing text is never looked up.
    static Source forPresenceKeptText(const std::optional<QString> &configured,
                                      const std::optional<std::optional<QString>> &builtIn);

    // The key's translation when `source` asks for one and the tables have it, else `configured`.
    static std::optional<QString> resolve(Source source, const std::optional<QString> &configured,
                                          const QString &key, std::optional<AppLanguage> language);
    static QString resolve(Source source, const QString &configured, const QString &key,
                           std::optional<AppLanguage> language);
};

} // namespace velmora
