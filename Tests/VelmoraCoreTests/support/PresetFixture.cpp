/*
 * Redirects the library to a temporary folder through XDG_DATA_HOME and the resetForTesting()
 * calls of L10n and PresetStore, and fills that folder with test data. writeBundledConfig() and
 * writeStrings() write their file first and reset afterwards, so the next lookup reads the new
 * contents. The environment variable and the reset state belong to the whole process, so a test
 * should keep only one fixture alive at a time.
 */
#include "PresetFixture.h"

#include "L10n.h"
#include "PresetStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace velmora;

namespace {

// Replaces the whole file. A failed QVERIFY marks the test as failed but returns from this
// function only, so the caller goes on.
void writeFile(const QString &path, const QByteArray &contents)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    file.write(contents);
}

QString quoted(QString text)
{
    // Backslashes must be doubled first; done later, this step would also double those put in
    // front of quotes and newlines. The text a"b comes out as "a\"b".
    text.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")).replace(u'\n', QStringLiteral("\\n"));
    return u'"' + text + u'"';
}

} // namespace

// The former value is saved in the initializer list, before qputenv replaces it. resetCaches()
// comes last, once the folder and the variable are in place.
PresetFixture::PresetFixture() : m_previousDataHome(qgetenv("XDG_DATA_HOME"))
{
    QDir().mkpath(bundleFolder());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.path() + QStringLiteral("/data")));
    resetCaches();
}

PresetFixture::~PresetFixture()
{
    // qgetenv returns an empty array both for an unset and for an empty variable, so a variable
    // that was set but empty ends up unset.
    if (m_previousDataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_previousDataHome);
    // This body runs before m_root is destroyed, so both resets happen while the temporary folder
    // still exists.
    PresetStore::resetForTesting();
    L10n::resetForTesting();
}

QString PresetFixture::bundleFolder() const
{
    return m_root.path() + QStringLiteral("/Velmora_VelmoraCore.bundle");
}

QString PresetFixture::bundledConfigPath() const
{
    return bundleFolder() + QStringLiteral("/presets.json");
}

QString PresetFixture::appSupportFolder() const
{
    // Must stay under the "/data" folder that the constructor puts into XDG_DATA_HOME.
    return m_root.path() + QStringLiteral("/data/Velmora");
}

void PresetFixture::resetCaches()
{
    L10n::resetForTesting(m_root.path(), QStringList{QStringLiteral("en")});
    L10n::setCurrentLanguage(AppLanguage::en);
    PresetStore::resetForTesting(m_root.path());
}

void PresetFixture::writeBundledConfig(const QByteArray &document)
{
    writeFile(bundledConfigPath(), document);
    PresetStore::resetForTesting(m_root.path());
}

void PresetFixture::writeStrings(AppLanguage language, const QMap<QString, QString> &entries)
{
    // The table holds only the entries of this call; those written earlier for the same language
    // are lost.
    QString table;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        table += quoted(it.key()) + QStringLiteral(" = ") + quoted(it.value()) + QStringLiteral(";\n");
    writeFile(bundleFolder() + u'/' + language.rawValue() + QStringLiteral(".lproj/Localizable.strings"),
              table.toUtf8());
    // Read before the reset and set again after it, so the language a test has chosen survives the
    // write.
    const AppLanguage current = L10n::currentLanguage();
    L10n::resetForTesting(m_root.path(), QStringList{QStringLiteral("en")});
    L10n::setCurrentLanguage(current);
}

void PresetFixture::writeUserConfig(const QByteArray &document)
{
    writeFile(appSupportFolder() + QStringLiteral("/presets.json"), document);
}

QByteArray PresetFixture::encode(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

QByteArray PresetFixture::readFile(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, which a caller cannot tell from an empty
    // file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QJsonObject PresetFixture::sampleConfig()
{
    // The two permissions differ on purpose in their optional fields: this one has "why" but no
    // "triggerHint", the camera has "triggerHint" but no "why". Between them, a test meets each of
    // these fields both present and absent.
    const QJsonObject accessibility{{"id", "accessibility"},
                                    {"title", "Accessibility"},
                                    {"englishTitle", "Accessibility"},
                                    {"anchor", "Privacy_Accessibility"},
                                    {"dragSupported", true},
                                    {"symbol", "figure.wave"},
                                    {"why", "Lets the agent control other apps."},
                                    {"tip", "Drag the app into the list."}};
    const QJsonObject camera{{"id", "camera"},
                             {"title", "Camera"},
                             {"anchor", "Privacy_Camera"},
                             {"dragSupported", false},
                             {"tip", "Let the app ask."},
                             {"triggerHint", "Start a video call."},
                             {"triggerPrompt", "Take a photo with the camera."},
                             {"systemNameNote", "Listed as Camera."}};
    const QJsonObject agent{{"id", "agent"},
                            {"name", "AI agent"},
                            {"summary", "What agents need."},
                            {"includeInfoPlistFindings", true},
                            {"permissionIDs", QJsonArray{"accessibility", "camera"}}};
    // Has no "summary", unlike the preset above, and lists a single permission.
    const QJsonObject minimal{{"id", "minimal"},
                              {"name", "Minimal"},
                              {"includeInfoPlistFindings", false},
                              {"permissionIDs", QJsonArray{"accessibility"}}};
    // The parts refer to each other by id: the mapping, the presets, the common list and the known
    // app name permissions, and "defaultPresetID" names a preset. Renaming an id above means
    // changing it here too.
    return {{"version", 1},
            {"settingsURLPrefix", "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?"},
            {"permissions", QJsonArray{accessibility, camera}},
            {"infoPlistMappings", QJsonObject{{"NSCameraUsageDescription", "camera"}}},
            {"aiCommonPermissionIDs", QJsonArray{"accessibility"}},
            {"presets", QJsonArray{agent, minimal}},
            {"defaultPresetID", "agent"},
            {"knownApps", QJsonArray{QJsonObject{{"name", "Editor"},
                                                 {"bundleIDPatterns", QJsonArray{"com.example.*"}},
                                                 {"extraPermissionIDs", QJsonArray{"camera"}}}}},
            {"agentPatterns", QJsonObject{{"namePatterns", QJsonArray{"*Agent*"}},
                                          {"bundleIDPatterns", QJsonArray{"ai.*"}}}}};
}
