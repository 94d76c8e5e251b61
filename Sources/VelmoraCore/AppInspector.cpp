/*
 * Builds the description of one bundle from its Info.plist, its translated InfoPlist.strings and,
 * on request, its code signature. inspect() starts with a name taken from the folder and replaces
 * it with what the plist says, turning a failed read into text. usageDeclarations() asks for
 * translations only when a key needs them. Those come from the first usable folder among the
 * candidates of infoPlistStringsFolderNames(), matched against one listing of the Resources
 * folder.
 */
#include "AppInspector.h"

#include "CodePointOrder.h"
#include "CodeSignatureReader.h"
#include "CoreError.h"
#include "DirectoryListing.h"
#include "L10n.h"
#include "PropertyList.h"

#include <QDir>
#include <QFile>

#include <QSet>
#include <QFileInfo>
#include <algorithm>

namespace velmora {

namespace {

const QString usageDescriptionSuffix = QStringLiteral("UsageDescription");

// The name a file browser shows for the bundle, with every ".app" taken out.
QString bundleFileDisplayName(const QString &appPath)
{
    // cleanPath drops a trailing slash, after which fileName() would be empty:
    // "/Applications/Foo.app/" gives "Foo.app".
    QString name = QFileInfo(QDir::cleanPath(appPath)).fileName();
    // The match is case-sensitive and not tied to the end: "My.app.app" becomes "My", while
    // "Foo.APP" keeps its ending.
    return name.remove(QStringLiteral(".app"));
}

std::optional<QString> stringValue(const QVariantMap &dictionary, const QString &key)
{
    // Nothing is converted: a version stored as a number counts as absent, the same as a missing
    // key.
    const auto found = dictionary.constFind(key);
    if (found == dictionary.constEnd() || found->typeId() != QMetaType::QString)
        return std::nullopt;
    return found->toString();
}

std::optional<QString> nonEmptyStringValue(const QVariantMap &dictionary, const QString &key)
{
    // An empty string counts as absent, so an empty CFBundleDisplayName lets CFBundleName, and
    // after it the folder name, take over.
    auto value = stringValue(dictionary, key);
    return value && !value->isEmpty() ? value : std::nullopt;
}

// A folder name from outside (the user's language list) must stay one path component.
bool isSafeFolderName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QStringLiteral(".."));
}

void appendOnce(QStringList &list, const QString &name)
{
    if (!list.contains(name))
        list.append(name);
}

// The entries of a folder whose names end in ".lproj". One plain listing: this runs for every
// installed application that declares something on each scan.
QSet<QString> lprojFolderNames(const QString &folder)
{
    QSet<QString> names;
    // When the read yields no list, the empty default leads to an empty set, which
    // localizedInfoPlistStrings takes as "no translations".
    for (const DirectoryListing::Entry &entry : DirectoryListing::read(folder).value_or(QList<DirectoryListing::Entry>())) {
        // ".lproj" is 6 bytes long, so a folder needs at least one character before the ending to
        // count.
        if (entry.name.size() > 6 && entry.name.endsWith(".lproj"))
            names.insert(QFile::decodeName(entry.name));
    }
    return names;
}

} // namespace

AppInspection AppInspector::inspect(const QString &appPath, const InfoPlistMappings &mappings,
                                    bool includeSignature)
{
    AppInspection inspection;
    inspection.url = appPath;
    inspection.displayName = bundleFileDisplayName(appPath);

    // Stays empty when the read fails. The method then skips the plist fields but still fills in
    // the signature, so a result with inspectionError can hold usable data.
    std::optional<QVariantMap> infoPlist;
    try {
        infoPlist = readInfoPlist(appPath);
    } catch (const CoreError &error) {
        inspection.inspectionError =
            L10n::tr(QStringLiteral("core.error.infoPlistRead"), {error.description()});
    } catch (const std::exception &error) {
        inspection.inspectionError = L10n::tr(QStringLiteral("core.error.infoPlistRead"),
                                              {QString::fromLocal8Bit(error.what())});
    }

    if (infoPlist) {
        if (auto name = nonEmptyStringValue(*infoPlist, QStringLiteral("CFBundleDisplayName")))
            inspection.displayName = *name;
        else if (auto bundleName = nonEmptyStringValue(*infoPlist, QStringLiteral("CFBundleName")))
            inspection.displayName = *bundleName;
        // Unlike the two names above, these fields keep an empty string as a present value; only a
        // missing key or another type leaves them absent.
        inspection.bundleIdentifier = stringValue(*infoPlist, QStringLiteral("CFBundleIdentifier"));
        inspection.shortVersion = stringValue(*infoPlist, QStringLiteral("CFBundleShortVersionString"));
        inspection.buildVersion = stringValue(*infoPlist, QStringLiteral("CFBundleVersion"));
        inspection.minimumSystemVersion =
            stringValue(*infoPlist, QStringLiteral("LSMinimumSystemVersion"));
        inspection.executableName = stringValue(*infoPlist, QStringLiteral("CFBundleExecutable"));
        inspection.declarations = usageDeclarations(*infoPlist, appPath, mappings);
    }

    // Without this step isSandboxed stays absent, and sandboxDescription() then reports the
    // unknown state, not "unsandboxed".
    if (includeSignature) {
        const CodeSignatureReader::Entitlements entitlements =
            CodeSignatureReader::entitlements(appPath);
        inspection.isSandboxed = entitlements.isSandboxed;
        inspection.entitlementKeys = entitlements.keys;
        inspection.signingInfo = CodeSignatureReader::signingSummary(appPath);
    }
    return inspection;
}

QVariantMap AppInspector::readInfoPlist(const QString &appPath, FileStamp *readStamp,
                                        const PropertyList::RootKeyFilter &keepKey)
{
    const QVariant parsed =
        PropertyList::readFile(QDir(appPath).filePath(QStringLiteral("Contents/Info.plist")), readStamp, keepKey);
    // A file whose root is an array or a string can parse well and still has no keys to look up,
    // so it is refused here and callers can count on a map.
    if (parsed.typeId() != QMetaType::QVariantMap)
        throw CoreError(QStringLiteral("Velmora"), 1, L10n::tr(QStringLiteral("core.error.infoPlistNotDict")));
    return parsed.toMap();
}

QList<UsageDeclaration> AppInspector::usageDeclarations(const QVariantMap &infoPlist,
                                                        const std::optional<QString> &appPath,
                                                        const InfoPlistMappings &mappings)
{
    // The translations are read only for a plist that declares something: most apps declare
    // nothing, and the scan asks for every installed app.
    const bool declaresAnything = std::any_of(infoPlist.keyBegin(), infoPlist.keyEnd(), [](const QString &key) {
        return key.endsWith(usageDescriptionSuffix);
    });
    // Without a bundle path there is nowhere to look for translations, and the texts come from the
    // plist alone.
    const QHash<QString, QString> localized =
        appPath && declaresAnything ? localizedInfoPlistStrings(*appPath) : QHash<QString, QString>();

    QList<UsageDeclaration> declarations;
    for (auto it = infoPlist.constBegin(); it != infoPlist.constEnd(); ++it) {
        const QString &key = it.key();
        if (!key.endsWith(usageDescriptionSuffix))
            continue;
        UsageDeclaration declaration;
        declaration.key = key;
        // The translation wins and the plist's own value is the fallback, key by key. A value that
        // is not a string is rendered as text, so the declaration still appears in the result.
        declaration.text = localized.value(
            key, it->typeId() == QMetaType::QString ? it->toString() : PropertyList::describe(*it));
        const auto mapped = mappings.constFind(key);
        declaration.isKnownKey = mapped != mappings.constEnd();
        // A key without a mapping still gets an id of its own: "NSFooUsageDescription" becomes
        // "declared:NSFooUsageDescription", so two unknown keys never share one.
        declaration.permissionID = declaration.isKnownKey ? *mapped : QStringLiteral("declared:") + key;
        declarations.append(declaration);
    }
    // The map yields its keys in QString order, which compares UTF-16 units; this sort makes
    // codePointLess decide the final order.
    std::stable_sort(declarations.begin(), declarations.end(),
                     [](const UsageDeclaration &a, const UsageDeclaration &b) {
                         return codePointLess(a.key, b.key);
                     });
    return declarations;
}

// The order is the priority: the interface language first, the user's languages next, fixed
// fallbacks last. appendOnce keeps the earliest place of a name, so a later repeat cannot move it.
QStringList AppInspector::infoPlistStringsFolderNames(AppLanguage language,
                                                      const QStringList &preferredLanguages)
{
    QStringList names;
    for (const QString &candidate : language.infoPlistLprojCandidates())
        appendOnce(names, candidate);
    for (const QString &identifier : preferredLanguages) {
        appendOnce(names, identifier);
        // Each identifier is followed by its shorter forms: "zh-Hant-TW" adds "zh-Hant-TW",
        // "zh-Hant" and "zh". Only '-' splits, so "en_US" adds just itself.
        const QStringList pieces = identifier.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (pieces.size() >= 2)
            appendOnce(names, pieces.at(0) + QLatin1Char('-') + pieces.at(1));
        if (!pieces.isEmpty())
            appendOnce(names, pieces.at(0));
    }
    appendOnce(names, QStringLiteral("en"));
    appendOnce(names, QStringLiteral("zh-Hans"));
    return names;
}

QHash<QString, QString> AppInspector::localizedInfoPlistStrings(const QString &appPath,
                                                                std::optional<AppLanguage> language)
{
    const QDir resources(QDir(appPath).filePath(QStringLiteral("Contents/Resources")));
    // One listing of the folder instead of a failed open per candidate name: the scan does this
    // for every installed application.
    const QSet<QString> presentFolders = lprojFolderNames(resources.path());
    // Leaves before the candidate names are built, which would query the system languages for
    // nothing.
    if (presentFolders.isEmpty())
        return {};
    const QStringList names = infoPlistStringsFolderNames(
        language ? *language : L10n::currentLanguage(), AppLanguage::systemPreferredLanguages());
    for (const QString &name : names) {
        // The lookup compares names exactly, even where the file system ignores case:
        // "zh-hans.lproj" does not serve "zh-Hans".
        if (!isSafeFolderName(name) || !presentFolders.contains(name + QStringLiteral(".lproj")))
            continue;
        const auto strings =
            PropertyList::readStringEntries(resources.filePath(name + QStringLiteral(".lproj/InfoPlist.strings")));
        // A missing, unreadable or empty file moves the search on to the next name. Tables are not
        // merged: the first one with entries is returned whole, and keys it lacks fall back to the
        // plist text in usageDeclarations().
        if (strings && !strings->isEmpty())
            return *strings;
    }
    return {};
}

} // namespace velmora
