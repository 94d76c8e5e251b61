#include "PresetStore.h"

#include "ConfigJsonReader.h"
#include "CoreError.h"
#include "L10n.h"
#include "PresetStoreError.h"
#include "RegularFileReader.h"
#include "StrictJsonSyntax.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace velmora {

namespace {

const QString configFileName = QStringLiteral("presets.json");
const QString bundleFolderName = QStringLiteral("Velmora_VelmoraCore.bundle");
const QString fileErrorDomain = QStringLiteral("PresetStore.FileError");

struct BundledCache {
    QMutex lock;   // guards `loaded` and `config` only; never held while a file is read
    bool loaded = false;
    std::optional<PresetConfig> config;

    // Keeps `decoded` unless another thread filled the cache meanwhile (the first store wins);
    // returns what the cache holds.
    std::optional<PresetConfig> fill(std::optional<PresetConfig> decoded)
    {
        QMutexLocker locker(&lock);
        if (!loaded) {
            config = std::move(decoded);
            loaded = true;
        }
        return config;
    }
};

BundledCache &bundledCache()
{
    static BundledCache cache;
    return cache;
}

struct TestingOverrides {
    QMutex lock;
    std::optional<QString> mainBundleFolder;
};

TestingOverrides &testingOverrides()
{
    static TestingOverrides overrides;
    return overrides;
}

// On Linux the main bundle, its resource folder and the folder of the main executable are one
// folder: the one holding the executable.
QString mainBundleFolder()
{
    {
        TestingOverrides &overrides = testingOverrides();
        QMutexLocker locker(&overrides.lock);
        if (overrides.mainBundleFolder)
            return *overrides.mainBundleFolder;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    return executable.filePath().isEmpty() ? QString() : executable.absolutePath();
}

std::optional<QString> existingFile(const QString &path)
{
    if (QFileInfo(path).isFile())
        return path;
    return std::nullopt;
}

[[noreturn]] void throwReadError(const QString &path, int code, const QString &reason)
{
    throw CoreError(fileErrorDomain, code, QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reason));
}

QByteArray readWholeFile(const QString &path)
{
    RegularFileReader::Result file = RegularFileReader::read(path);
    if (!file.isRead())
        throwReadError(path, int(file.status), file.reason);
    return std::move(file.data);
}

QString requireBundledConfigURL()
{
    const auto url = PresetStore::bundledConfigURL();
    if (!url)
        throw PresetStoreError::bundledConfigMissing();
    return *url;
}

} // namespace

QString PresetStore::appSupportFolderName()
{
    return QStringLiteral("Velmora");
}

QString PresetStore::appSupportDirectory()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + u'/' + appSupportFolderName());
}

QString PresetStore::userConfigURL()
{
    return appSupportDirectory() + u'/' + configFileName;
}

std::optional<QString> PresetStore::bundledConfigURL()
{
    if (const auto bundle = L10n::resourceBundle()) {
        if (auto found = existingFile(*bundle + u'/' + configFileName))
            return found;
    }
    const QString mainBundle = mainBundleFolder();
    if (mainBundle.isEmpty())
        return std::nullopt;
    // The bundle beside the executable (the main bundle's resource folder, the main bundle and the
    // executable's folder all name it here), then the main bundle's own resource.
    if (auto found = existingFile(mainBundle + u'/' + bundleFolderName + u'/' + configFileName))
        return found;
    return existingFile(mainBundle + u'/' + configFileName);
}

PresetConfig PresetStore::decode(const QByteArray &data)
{
    // Qt's reader lets some broken text through; a user's copy must not load half-broken.
    if (const auto syntaxError = StrictJsonSyntax::check(data))
        throw PresetStoreError::invalidConfig(
            QStringLiteral("JSON syntax error at offset %1: %2").arg(syntaxError->offset).arg(syntaxError->problem));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        throw PresetStoreError::invalidConfig(
            QStringLiteral("JSON syntax error at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!document.isObject())
        ConfigJsonReader::fail(QString(), QStringLiteral("expected an object"));
    return PresetConfig::fromJson(document.object());
}

PresetConfig PresetStore::loadBundled()
{
    return decode(readWholeFile(requireBundledConfigURL()));
}

PresetStore::LoadResult PresetStore::load()
{
    const QString bundledURL = requireBundledConfigURL();
    PresetConfig bundled = decode(readWholeFile(bundledURL));
    // The first reading also fills the cache the built-in texts come from, which would otherwise
    // read and decode the same file once more.
    bundledCache().fill(bundled);

    const QString userURL = userConfigURL();
    if (!QFileInfo::exists(userURL))
        return {std::move(bundled), bundledURL, false, std::nullopt};
    try {
        return {decode(readWholeFile(userURL)), userURL, true, std::nullopt};
    } catch (const CoreError &error) {
        // The user's copy is left as it is; the built-in configuration stands in with a warning.
        return {std::move(bundled), bundledURL, false,
                L10n::tr(QStringLiteral("core.warning.invalidUserConfig"), {error.description()})};
    }
}

QString PresetStore::ensureUserConfig()
{
    const QString folder = appSupportDirectory();
    if (!QDir().mkpath(folder))
        throw CoreError(fileErrorDomain, 1, QStringLiteral("Cannot create the folder %1").arg(folder));
    const QString userURL = userConfigURL();
    if (QFileInfo::exists(userURL))
        return userURL;
    const QString bundledURL = requireBundledConfigURL();
    QFile source(bundledURL);
    if (!source.copy(userURL))
        throw CoreError(fileErrorDomain, int(source.error()),
                        QStringLiteral("Cannot copy %1 to %2: %3").arg(bundledURL, userURL, source.errorString()));
    // The copy is there to be edited, also when the installed original is read-only.
    QFile copy(userURL);
    copy.setPermissions(copy.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return userURL;
}

std::optional<PresetConfig> PresetStore::cachedBundled()
{
    BundledCache &cache = bundledCache();
    {
        QMutexLocker locker(&cache.lock);
        if (cache.loaded)
            return cache.config;
    }
    std::optional<PresetConfig> loaded;
    try {
        loaded = loadBundled();
    } catch (const CoreError &) {
        // Cached as none: the texts then behave as for permissions the built-in file lacks.
    }
    return cache.fill(std::move(loaded));
}

std::optional<Preset> PresetStore::bundledPreset(const QString &id)
{
    if (const auto bundled = cachedBundled()) {
        for (const Preset &preset : bundled->presets) {
            if (preset.id == id)
                return preset;
        }
    }
    return std::nullopt;
}

std::optional<PermissionDefinition> PresetStore::bundledPermission(const QString &id)
{
    if (const auto bundled = cachedBundled())
        return bundled->permission(id);
    return std::nullopt;
}

void PresetStore::resetForTesting(std::optional<QString> mainBundleFolder)
{
    {
        TestingOverrides &overrides = testingOverrides();
        QMutexLocker locker(&overrides.lock);
        overrides.mainBundleFolder = std::move(mainBundleFolder);
    }
    BundledCache &cache = bundledCache();
    QMutexLocker locker(&cache.lock);
    cache.loaded = false;
    cache.config.reset();
}

} // namespace velmora
