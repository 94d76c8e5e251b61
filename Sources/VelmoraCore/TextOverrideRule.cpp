#include "TextOverrideRule.h"

#include "L10n.h"

namespace velmora {

using Source = TextOverrideRule::Source;

Source TextOverrideRule::forRequiredText(const QString &configured, const std::optional<QString> &builtIn)
{
    return builtIn && *builtIn != configured ? Source::configured : Source::translation;
}

Source TextOverrideRule::forOptionalText(const std::optional<QString> &configured,
                                         const std::optional<std::optional<QString>> &builtIn)
{
    if (!builtIn)
        return Source::translation;
    const std::optional<QString> &builtInText = *builtIn;
    if (builtInText)
        return configured == builtInText ? Source::translation : Source::configured;
    return configured ? Source::configured : Source::translation;
}

Source TextOverrideRule::forPresenceKeptText(const std::optional<QString> &configured,
                                             const std::optional<std::optional<QString>> &builtIn)
{
    if (!configured)
        return Source::configured;
    if (!builtIn)
        return Source::translation;
    return configured == *builtIn ? Source::translation : Source::configured;
}

std::optional<QString> TextOverrideRule::resolve(Source source, const std::optional<QString> &configured,
                                                 const QString &key, std::optional<AppLanguage> language)
{
    if (source == Source::translation) {
        if (auto translated = L10n::optional(key, language))
            return translated;
    }
    return configured;
}

QString TextOverrideRule::resolve(Source source, const QString &configured, const QString &key,
                                  std::optional<AppLanguage> language)
{
    return *resolve(source, std::optional<QString>(configured), key, language);
}

} // namespace velmora
