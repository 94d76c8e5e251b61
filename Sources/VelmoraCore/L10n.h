#pragma once

#include "AppLanguage.h"
#include "TextFormatter.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

using StringTable = QHash<QString, QString>;

// Process-wide text lookup with the fallback chain; every member may be called from any thread.
class L10n {
public:
    static AppLanguage currentLanguage();
    static void setCurrentLanguage(AppLanguage language);

    static QString tr(const QString &key, std::optional<AppLanguage> language = std::nullopt);
    static QString tr(const QString &key, const FormatArgs &args,
                      std::optional<AppLanguage> language = std::nullopt);
    static std::optional<QString> optional(const QString &key,
                                           std::optional<AppLanguage> language = std::nullopt);
    static StringTable table(AppLanguage language);
    // The tables a lookup in `language` consults, in order; none twice.
    static QList<AppLanguage> lookupOrder(AppLanguage language);

    // The folder "Velmora_VelmoraCore.bundle" found by the bundle search, or none.
    static std::optional<QString> resourceBundle();

    // For tests only: forgets the current language and every cached table, makes the bundle
    // search start from `mainBundleFolder` in place of the executable's folder, and makes the
    // start-up language see `systemLanguages` in place of the system's list (none restores each).
    static void resetForTesting(std::optional<QString> mainBundleFolder = std::nullopt,
                                std::optional<QStringList> systemLanguages = std::nullopt);
};

} // namespace velmora
