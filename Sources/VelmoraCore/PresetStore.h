#pragma once

#include "PresetConfig.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace velmora {

// Finds and loads the preset configuration: the built-in "presets.json" of the resource bundle and
// the user's copy in the application-support folder, which replaces it whole when valid. Keeps a
// process-wide cache of the built-in configuration for the localised texts. Any thread.
class PresetStore {
public:
    PresetStore() = delete;

    struct LoadResult {
        PresetConfig config;
        QString sourceURL;                 // absolute path of the file `config` came from
        bool usingUserOverride = false;
        std::optional<QString> warning;    // localised; set when the user copy exists but was unusable
    };

    static QString appSupportFolderName();   // "Velmora"
    static QString appSupportDirectory();    // GenericDataLocation + "/Velmora"; creates nothing
    static QString userConfigURL();          // appSupportDirectory() + "/presets.json"

    // The built-in file, or none.
    static std::optional<QString> bundledConfigURL();

    // Throws PresetStoreError::invalidConfig.
    static PresetConfig decode(const QByteArray &data);
    // Freshly read, no cache. Throws bundledConfigMissing, the read error (CoreError) or invalidConfig.
    static PresetConfig loadBundled();
    // The user copy when valid, else the built-in configuration with a warning. Throws only for the
    // built-in file (bundledConfigMissing, read error, invalidConfig). Reads both files afresh; the
    // built-in configuration it reads first also fills the cache below, when that is still empty.
    static LoadResult load();
    // Creates the folder and copies the built-in file there unless a user copy exists; returns
    // userConfigURL(). Throws the folder or copy error (CoreError) or bundledConfigMissing.
    static QString ensureUserConfig();

    // The first preset with that id of the cached built-in configuration, or none.
    static std::optional<Preset> bundledPreset(const QString &id);
    // The first permission with that id of the cached built-in configuration, or none.
    static std::optional<PermissionDefinition> bundledPermission(const QString &id);

    // TEST SEAM: forgets the cached built-in configuration and makes the search for the built-in
    // file (after the resource bundle) start from `mainBundleFolder` in place of the executable's
    // folder; none restores the executable's folder. Pair it with L10n::resetForTesting.
    static void resetForTesting(std::optional<QString> mainBundleFolder = std::nullopt);

private:
    // The decoded built-in configuration, loaded once per process (none when it could not be), by
    // the first lookup or the first load().
    static std::optional<PresetConfig> cachedBundled();
};

} // namespace velmora
