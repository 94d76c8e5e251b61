#include "L10n.h"

#include "CoreError.h"
#include "LanguagePreference.h"
#include "PropertyList.h"
#include "UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace velmora {

namespace {

const QString bundleFolderName = QStringLiteral("Velmora_VelmoraCore.bundle");
const QString tableFileName = QStringLiteral("Localizable.strings");

struct L10nState {
    QMutex lock;  // guards every member below; never held while files are read
    std::optional<AppLanguage> currentLanguage;
    QHash<int, StringTable> tableCache;
    std::optional<QString> mainBundleFolderForTesting;
    std::optional<QStringList> systemLanguagesForTesting;
};

L10nState &state()
{
    static L10nState instance;
    return instance;
}

// The folder of the running executable: on Linux this is the main bundle, the folder of the
// main executable and the folder of this library's code (linked statically) all in one.
QString executableFolder()
{
    {
        QMutexLocker locker(&state().lock);
        if (state().mainBundleFolderForTesting)
            return *state().mainBundleFolderForTesting;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    return executable.filePath().isEmpty() ? QString() : executable.absolutePath();
}

bool opensAsBundle(const QString &folder) { return QFileInfo(folder).isDir(); }

// The main bundle's lookup of a localised resource: "<bundle>/<code>.lproj/<name>", when it exists.
std::optional<QString> localizedResource(const QString &bundle, const QString &code)
{
    const QString path = bundle + u'/' + code + QStringLiteral(".lproj/") + tableFileName;
    if (QFileInfo(path).isFile())
        return path;
    return std::nullopt;
}

QStringList tableCandidates(const QString &code)
{
    QStringList candidates;
    auto add = [&candidates](const QString &path) {
        if (!candidates.contains(path))
            candidates.append(path);
    };
    if (const auto bundle = L10n::resourceBundle()) {
        // The bundle's own lookups, with and without the localisation, both land in
        // "<code>.lproj", as there is no separate resource folder here.
        if (const auto found = localizedResource(*bundle, code))
            add(*found);
        add(*bundle + u'/' + code + QStringLiteral(".lproj/") + tableFileName);
        add(*bundle + QStringLiteral("/Contents/Resources/") + code + QStringLiteral(".lproj/") + tableFileName);
    }
    const QString mainBundle = executableFolder();
    if (!mainBundle.isEmpty()) {
        if (const auto found = localizedResource(mainBundle, code))
            add(*found);
    }
    return candidates;
}

StringTable loadStringsTable(AppLanguage language)
{
    for (const QString &candidate : tableCandidates(language.rawValue())) {
        if (auto table = PropertyList::readStringEntries(candidate); table && !table->isEmpty())
            return *table;
    }
    return {};
}

AppLanguage startUpLanguage(const std::optional<QStringList> &systemLanguagesForTesting)
{
    const auto store = UserDefaults::standard();
    const LanguagePreference preference = LanguagePreference::load(*store);
    return preference.resolved(systemLanguagesForTesting.value_or(AppLanguage::systemPreferredLanguages()));
}

} // namespace

AppLanguage L10n::currentLanguage()
{
    L10nState &s = state();
    QMutexLocker locker(&s.lock);
    if (!s.currentLanguage)
        s.currentLanguage = startUpLanguage(s.systemLanguagesForTesting);
    return *s.currentLanguage;
}

void L10n::setCurrentLanguage(AppLanguage language)
{
    L10nState &s = state();
    QMutexLocker locker(&s.lock);
    s.currentLanguage = language;
}

QString L10n::tr(const QString &key, std::optional<AppLanguage> language)
{
    return optional(key, language).value_or(key);
}

QString L10n::tr(const QString &key, const FormatArgs &args, std::optional<AppLanguage> language)
{
    const AppLanguage requested = language.value_or(currentLanguage());
    // The requested language's locale, also when the template comes from a fallback table.
    return TextFormatter::format(tr(key, requested), args, requested.locale());
}

std::optional<QString> L10n::optional(const QString &key, std::optional<AppLanguage> language)
{
    const AppLanguage requested = language.value_or(currentLanguage());
    for (AppLanguage candidate : lookupOrder(requested)) {
        const StringTable strings = table(candidate);
        if (auto it = strings.constFind(key); it != strings.cend())
            return *it;
    }
    return std::nullopt;
}

QList<AppLanguage> L10n::lookupOrder(AppLanguage language)
{
    switch (language) {
    case AppLanguage::zhHans:
        return {AppLanguage::zhHans, AppLanguage::en};
    case AppLanguage::en:
        return {AppLanguage::en, AppLanguage::zhHans};
    default:
        return {language, AppLanguage::en, AppLanguage::zhHans};
    }
}

StringTable L10n::table(AppLanguage language)
{
    L10nState &s = state();
    {
        QMutexLocker locker(&s.lock);
        if (auto it = s.tableCache.constFind(language); it != s.tableCache.cend())
            return *it;
    }
    StringTable loaded = loadStringsTable(language);
    QMutexLocker locker(&s.lock);
    // Another thread may have stored the same language meanwhile: the first store wins.
    if (auto it = s.tableCache.constFind(language); it != s.tableCache.cend())
        return *it;
    s.tableCache.insert(language, loaded);
    return loaded;
}

std::optional<QString> L10n::resourceBundle()
{
    const QString folder = executableFolder();
    if (folder.isEmpty())
        return std::nullopt;
    // Main bundle, folder of the executable, folder of the code's bundle and its parent;
    // here the first three are one folder.
    const QStringList bases = {folder, folder, folder, QFileInfo(folder).absolutePath()};
    for (const QString &base : bases) {
        const QString candidate = QDir::cleanPath(base + u'/' + bundleFolderName);
        if (opensAsBundle(candidate))
            return candidate;
    }
    return std::nullopt;
}

void L10n::resetForTesting(std::optional<QString> mainBundleFolder, std::optional<QStringList> systemLanguages)
{
    L10nState &s = state();
    QMutexLocker locker(&s.lock);
    s.currentLanguage.reset();
    s.tableCache.clear();
    s.mainBundleFolderForTesting = std::move(mainBundleFolder);
    s.systemLanguagesForTesting = std::move(systemLanguages);
}

} // namespace velmora
