#include "LanguagePreference.h"

namespace velmora {

namespace {
const QString appleLanguagesKey = QStringLiteral("AppleLanguages");
}

LanguagePreference LanguagePreference::fromRawValue(const std::optional<QString> &raw)
{
    if (!raw)
        return system();
    if (auto language = AppLanguage::fromRawValue(*raw))
        return fixed(*language);
    return system();
}

QString LanguagePreference::rawValue() const
{
    return m_language ? m_language->rawValue() : QStringLiteral("system");
}

LanguagePreference LanguagePreference::load(const QSettings &store)
{
    const QVariant stored = store.value(storageKey());
    if (stored.typeId() != QMetaType::QString)
        return system();
    return fromRawValue(stored.toString());
}

void LanguagePreference::save(QSettings &store) const
{
    store.setValue(storageKey(), rawValue());
    if (m_language)
        store.setValue(appleLanguagesKey, QStringList{m_language->rawValue()});
    else
        store.remove(appleLanguagesKey);
}

AppLanguage LanguagePreference::resolved(const QStringList &preferredLanguages) const
{
    return m_language ? *m_language : AppLanguage::resolve(preferredLanguages);
}

size_t qHash(const LanguagePreference &preference, size_t seed)
{
    if (auto language = preference.language())
        return qHashMulti(seed, 1, language->rawValue());
    return qHashMulti(seed, 0);
}

} // namespace velmora
