/*
 * Ties the six interface languages to their codes, names and folder candidates, and maps foreign
 * identifiers onto them. The per-language data sits in one table indexed by the enum value.
 * resolve() and parse() share matchIdentifier(), which ignores case and accepts '_' for '-';
 * resolve() ends in English when nothing matches, while parse() adds short aliases and may return
 * nothing.
 */
#include "AppLanguage.h"

#include <QRegularExpression>

namespace velmora {

namespace {

struct LanguageInfo {
    const char *code;
    const char *nativeName;
    QStringList lprojCandidates;
};

const LanguageInfo &info(AppLanguage::Value value)
{
    // The enum value is the row index, so the rows must follow the order of AppLanguage::Value; a
    // swapped or missing row would hand out another language's data or read past the end.
    static const LanguageInfo table[] = {
        {"zh-Hans", "简体中文", {"zh-Hans", "zh_CN", "zh-CN", "zh"}},
        {"zh-Hant", "繁體中文", {"zh-Hant", "zh_TW", "zh-TW", "zh_HK", "zh-HK"}},
        {"en", "English", {"en", "en_US", "Base"}},
        {"ja", "日本語", {"ja", "ja_JP"}},
        {"ko", "한국어", {"ko", "ko_KR"}},
        {"es", "Español", {"es", "es_419", "es_ES"}},
    };
    return table[value];
}

bool equalsOrHasPrefix(const QString &identifier, const QString &code)
{
    // The added '-' limits the match to whole subtags: "es-419" matches "es", but "est" does not.
    return identifier == code || identifier.startsWith(code + u'-');
}

// One language identifier (a system entry or a command-line value) to one of our languages.
std::optional<AppLanguage> matchIdentifier(const QString &identifier)
{
    // Brings the spellings to one form before comparing: " zh_Hant_TW " becomes "zh-hant-tw".
    const QString normalized = identifier.trimmed().replace(u'_', u'-').toLower();
    if (normalized.isEmpty())
        return std::nullopt;
    // Traditional characters first, since they share the "zh" prefix.
    for (const char *traditional : {"zh-hant", "zh-tw", "zh-hk", "zh-mo"}) {
        if (equalsOrHasPrefix(normalized, QLatin1String(traditional)))
            return AppLanguage::zhHant;
    }
    // Takes the Chinese identifiers left over from the loop above, so plain "zh", "zh-cn" and
    // "zh-sg" all give the simplified form.
    if (equalsOrHasPrefix(normalized, QStringLiteral("zh")))
        return AppLanguage::zhHans;
    const std::pair<const char *, AppLanguage::Value> others[] = {
        {"ja", AppLanguage::ja}, {"ko", AppLanguage::ko}, {"es", AppLanguage::es}, {"en", AppLanguage::en}};
    for (const auto &[code, language] : others) {
        if (equalsOrHasPrefix(normalized, QLatin1String(code)))
            return language;
    }
    return std::nullopt;
}

} // namespace

QString AppLanguage::rawValue() const { return QString::fromUtf8(info(m_value).code); }

QString AppLanguage::nativeName() const { return QString::fromUtf8(info(m_value).nativeName); }

QLocale AppLanguage::locale() const { return QLocale(rawValue()); }

QStringList AppLanguage::infoPlistLprojCandidates() const { return info(m_value).lprojCandidates; }

QList<AppLanguage> AppLanguage::allCases() { return {zhHans, zhHant, en, ja, ko, es}; }

std::optional<AppLanguage> AppLanguage::fromRawValue(const QString &code)
{
    for (AppLanguage language : allCases()) {
        if (language.rawValue() == code)
            return language;
    }
    return std::nullopt;
}

QStringList AppLanguage::systemPreferredLanguages()
{
    // Linux has no global defaults domain; the system locale's interface languages stand in.
    // Identifiers end up as folder names, so anything beyond plain letters, digits, '_' and '-'
    // is dropped.
    static const QRegularExpression plainIdentifier(QStringLiteral("^[A-Za-z0-9_-]+$"));
    // Keeps the system's order, since infoPlistStringsFolderNames() reads it as the order of
    // preference.
    QStringList result;
    for (const QString &identifier : QLocale::system().uiLanguages()) {
        if (plainIdentifier.match(identifier).hasMatch() && !result.contains(identifier))
            result.append(identifier);
    }
    return result;
}

AppLanguage AppLanguage::resolve(const QStringList &identifiers)
{
    // The first identifier that matches decides, and unsupported ones are passed over: "fr-FR",
    // "ko-KR", "en" gives Korean. An empty list gives English.
    for (const QString &identifier : identifiers) {
        if (auto language = matchIdentifier(identifier))
            return *language;
    }
    return en;
}

std::optional<AppLanguage> AppLanguage::parse(const QString &argument)
{
    const QString trimmed = argument.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (auto language = matchIdentifier(trimmed))
        return language;
    // Reached only when no language code matched. An alias must be the whole argument: "TW" gives
    // traditional Chinese, "tw-x" gives nothing.
    const QString alias = trimmed.toLower();
    if (alias == u"jp")
        return ja;
    if (alias == u"kr")
        return ko;
    if (alias == u"cn" || alias == u"sc" || alias == u"chs")
        return zhHans;
    if (alias == u"tw" || alias == u"hk" || alias == u"tc" || alias == u"cht")
        return zhHant;
    return std::nullopt;
}

} // namespace velmora
