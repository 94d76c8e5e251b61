#pragma once

#include "AppLanguage.h"

#include <QSettings>
#include <optional>

namespace velmora {

// Follow the system, or one fixed language; kept in user defaults as "system" or a language code.
class LanguagePreference {
public:
    static LanguagePreference system() { return LanguagePreference(std::nullopt); }
    static LanguagePreference fixed(AppLanguage language) { return LanguagePreference(language); }
    static LanguagePreference fromRawValue(const std::optional<QString> &raw);
    static QString storageKey() { return QStringLiteral("Velmora.languagePreference"); }

    bool isSystem() const { return !m_language.has_value(); }
    std::optional<AppLanguage> language() const { return m_language; }
    QString rawValue() const;

    static LanguagePreference load(const QSettings &store);
    void save(QSettings &store) const;
    AppLanguage resolved(const QStringList &preferredLanguages) const;

    bool operator==(const LanguagePreference &other) const { return m_language == other.m_language; }

private:
    explicit LanguagePreference(std::optional<AppLanguage> language) : m_language(language) {}
    std::optional<AppLanguage> m_language;
};

size_t qHash(const LanguagePreference &preference, size_t seed = 0);

} // namespace velmora
