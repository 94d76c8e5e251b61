#pragma once

#include "AppInspection.h"
#include "AppLanguage.h"
#include "FileStamp.h"
#include "PropertyList.h"
#include "UsageDeclaration.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace velmora {

// Info.plist usage-description key -> permission id (the configuration's infoPlistMappings).
using InfoPlistMappings = QHash<QString, QString>;

// Reads another application's Info.plist and localised InfoPlist.strings. Stateless; any thread.
class AppInspector {
public:
    AppInspector() = delete;

    // Never throws: an unreadable Info.plist becomes `inspectionError`. With `includeSignature`
    // the code-signing tool is run twice, blocking the calling thread.
    static AppInspection inspect(const QString &appPath, const InfoPlistMappings &mappings,
                                 bool includeSignature);

    // "<bundle>/Contents/Info.plist" as a dictionary. Throws CoreError: the reader's own error
    // for an unreadable or unparsable file, domain "Velmora" code 1 for a non-dictionary.
    // `readStamp`, when given, receives the stamp of the file as it was read; `keepKey` may leave
    // out the entries a reader does not want (PropertyList::RootKeyFilter).
    static QVariantMap readInfoPlist(const QString &appPath, FileStamp *readStamp = nullptr,
                                     const PropertyList::RootKeyFilter &keepKey = {});

    // The "...UsageDescription" entries, ascending by key; texts translated from the bundle's
    // InfoPlist.strings (current language) when `appPath` is given.
    static QList<UsageDeclaration> usageDeclarations(const QVariantMap &infoPlist,
                                                     const std::optional<QString> &appPath,
                                                     const InfoPlistMappings &mappings);

    // The string entries of the first non-empty "<lproj>/InfoPlist.strings" in the preference
    // order of `language` (absent: L10n::currentLanguage()), then the user's languages, then
    // "en", "zh-Hans". Empty when none is found.
    static QHash<QString, QString> localizedInfoPlistStrings(
        const QString &appPath, std::optional<AppLanguage> language = std::nullopt);

    // The ".lproj" folder names tried by localizedInfoPlistStrings, in order, without repeats.
    static QStringList infoPlistStringsFolderNames(AppLanguage language,
                                                   const QStringList &preferredLanguages);
};

} // namespace velmora
