#include "SystemSettingsPaneMatcher.h"

#include "AppInspector.h"
#include "AppLanguage.h"
#include "AppPath.h"
#include "BundleBaseName.h"
#include "CanonicalPermissionID.h"
#include "SystemSettingsTitleAlias.h"

#include <QFileInfo>
#include <QHash>

namespace velmora::SystemSettingsPaneMatcher {

namespace {

const QString screenRecordingID = QStringLiteral("screenRecording");
const QString audioCaptureID = QStringLiteral("audioCapture");

// Title key -> permission id; the first title of the table with a key decides.
const QHash<QString, QString> &aliasIDsByKey()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> byKey;
        for (const SystemSettingsTitleAlias &alias : SystemSettingsTitleAlias::all()) {
            for (const QString &title : alias.titles) {
                const QString key = normalize(title);
                if (!byKey.contains(key))
                    byKey.insert(key, alias.permissionID);
            }
        }
        return byKey;
    }();
    return table;
}

bool definitionHasTitleKey(const PermissionDefinition &definition, const QString &key)
{
    if (normalize(definition.title) == key)
        return true;
    if (definition.englishTitle && normalize(*definition.englishTitle) == key)
        return true;
    for (AppLanguage language : AppLanguage::allCases()) {
        if (normalize(definition.localizedTitle(language)) == key)
            return true;
    }
    return false;
}


void insertCandidate(QSet<QString> &names, const std::optional<QString> &value)
{
    if (!value)
        return;
    QString name = value->trimmed();
    if (name.isEmpty())
        return;
    if (name.toLower().endsWith(QLatin1String(".app")))
        name.chop(4);
    const QString key = normalize(name);
    if (!key.isEmpty())
        names.insert(key);
}

std::optional<QString> stringValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return std::nullopt;
}

} // namespace

QString normalize(const QString &text)
{
    QString key = text.trimmed();
    key.replace(QChar(0x00A0), QLatin1Char(' '));
    key.remove(QLatin1Char(' '));
    return key.toLower().normalized(QString::NormalizationForm_C);
}

std::optional<QString> permissionID(const QString &windowTitle, const std::optional<PresetConfig> &config)
{
    const QString key = normalize(windowTitle);
    if (key.isEmpty())
        return std::nullopt;

    const auto alias = aliasIDsByKey().constFind(key);
    if (alias != aliasIDsByKey().cend())
        return *alias;

    if (!config)
        return std::nullopt;
    for (const PermissionDefinition &definition : config->permissions) {
        if (definitionHasTitleKey(definition, key))
            return canonicalPermissionID(definition.id);
    }
    return std::nullopt;
}

QStringList permissionIDsShownOnPane(const QString &panePermissionID)
{
    if (panePermissionID == screenRecordingID)
        return {screenRecordingID, audioCaptureID};
    return {panePermissionID};
}

bool windowTitleMatchesPermissionID(const QString &windowTitle, const QString &permissionID,
                                    const std::optional<PresetConfig> &config)
{
    const std::optional<QString> shown = SystemSettingsPaneMatcher::permissionID(windowTitle, config);
    return shown && permissionIDsShownOnPane(*shown).contains(permissionID);
}

QSet<QString> candidateNames(const QString &appPath, const std::optional<QString> &knownName)
{
    const QString path = standardizedPath(appPath);
    QSet<QString> names;
    insertCandidate(names, knownName);
    insertCandidate(names, bundleBaseName(path));
    // The Linux file manager shows a bundle folder under its file name.
    insertCandidate(names, QFileInfo(path).fileName());

    const QStringList nameKeys{QStringLiteral("CFBundleDisplayName"), QStringLiteral("CFBundleName")};
    try {
        const QVariantMap infoPlist = AppInspector::readInfoPlist(path);
        for (const QString &nameKey : nameKeys)
            insertCandidate(names, stringValue(infoPlist.value(nameKey)));
    } catch (const std::exception &) {
        // An application without a readable Info.plist is still listed under its other names.
    }

    const auto localized = AppInspector::localizedInfoPlistStrings(path);
    for (const QString &nameKey : nameKeys) {
        const auto found = localized.constFind(nameKey);
        if (found != localized.cend())
            insertCandidate(names, *found);
    }
    return names;
}

bool rowLabelMatchesCandidateNames(const QString &label, const QSet<QString> &candidateNames)
{
    const QString key = normalize(label);
    return !key.isEmpty() && candidateNames.contains(key);
}

QStringList coveringPermissionIDs(const QString &permissionID)
{
    if (permissionID == audioCaptureID)
        return {screenRecordingID};
    return {};
}

std::optional<DragProtectionReason> dragProtection(
    const QString &permissionID, LivePermissionStatus liveStatus, bool isMarkedGranted,
    const std::function<bool(const QString &permissionID)> &isBroaderPermissionActive)
{
    switch (liveStatus) {
    case LivePermissionStatus::enabled:
        return DragProtectionReason::liveEnabled();
    case LivePermissionStatus::disabledInList:
        return DragProtectionReason::disabledInList();
    case LivePermissionStatus::unknown:
        break;
    }
    if (isMarkedGranted)
        return DragProtectionReason::markedGranted();
    if (isBroaderPermissionActive) {
        for (const QString &covering : coveringPermissionIDs(permissionID)) {
            if (isBroaderPermissionActive(covering))
                return DragProtectionReason::coveredByPermission(covering);
        }
    }
    return std::nullopt;
}

} // namespace velmora::SystemSettingsPaneMatcher
