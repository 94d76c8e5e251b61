#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// The six interface languages, in menu order.
class AppLanguage {
public:
    enum Value { zhHans, zhHant, en, ja, ko, es };

    constexpr AppLanguage(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    QString rawValue() const;            // "zh-Hans", "zh-Hant", "en", "ja", "ko", "es"
    QString id() const { return rawValue(); }
    QString nativeName() const;
    QLocale locale() const;
    QStringList infoPlistLprojCandidates() const;

    static QList<AppLanguage> allCases();
    static std::optional<AppLanguage> fromRawValue(const QString &code);  // exact, case-sensitive
    static QStringList systemPreferredLanguages();
    static AppLanguage resolve(const QStringList &identifiers);           // never none: en fallback
    static std::optional<AppLanguage> parse(const QString &argument);     // a "--lang" value

private:
    Value m_value;
};

inline size_t qHash(AppLanguage language, size_t seed = 0) { return ::qHash(language.rawValue(), seed); }

} // namespace velmora
