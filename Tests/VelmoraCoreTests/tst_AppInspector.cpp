/*
 * Builds application bundles on disk, inspects them and compares the whole AppInspection result,
 * errors included. Info.plist comes in XML, binary and old-style text, some of it damaged on
 * purpose; InfoPlist.strings files test which translation wins. Other tests call the folder-name,
 * version and sandbox helpers directly. The tests share one temporary folder, the current language
 * in L10n and a German locale set through the environment, so bundle names matter and init() puts
 * the language back before each test.
 */
#include "AppInspector.h"
#include "CoreError.h"
#include "L10n.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

// QTest passes column values through the meta-type system, so the optional used in the version
// rows is declared to it.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The user's preferred languages are taken from the environment at the first locale query;
// these tests run as a German-speaking user.
const bool germanUser = [] {
    // This runs during static initialisation, before main() creates the application object, so the
    // variables are set before the first locale query. The bool exists only to give the lambda
    // something to initialise.
    qputenv("LANGUAGE", "de_DE");
    qputenv("LC_ALL", "de_DE.UTF-8");
    return true;
}();

// Wraps one top-level value in the XML property list header and footer. The body is inserted as it
// stands, so a row can pass unclosed tags to get broken XML.
QByteArray xmlPlist(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// VELMORA_FIXTURES_DIR must be a string literal set by the build, as it is joined to its neighbour
// at compile time. A fixture that can't be opened stops the run through qFatal(), since QVERIFY
// can't be used in a function that returns a value.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(VELMORA_FIXTURES_DIR "/inspector/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Writes the little-endian byte order mark, then each UTF-16 code unit with its low byte first: K,
// U+004B, becomes 4B 00.
QByteArray utf16WithBom(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Creates the parent folders first, so a bundle needs no Contents folder beforehand. Old content
// is replaced, and a short write counts as a failure.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// An application bundle folder under a temporary folder, made at test time.
class FixtureBundle {
public:
    FixtureBundle(const QTemporaryDir &root, const QString &fileName)
        : m_path(QDir(root.path()).filePath(fileName))
    {
        QDir().mkpath(m_path);
    }
    const QString &path() const { return m_path; }
    void writeInfoPlist(const QByteArray &bytes) const { writeFile(m_path + "/Contents/Info.plist", bytes); }
    // The folder is given without its .lproj ending, in the form infoPlistStringsFolderNames()
    // returns.
    void writeStrings(const QString &folder, const QByteArray &bytes) const
    {
        writeFile(m_path + "/Contents/Resources/" + folder + ".lproj/InfoPlist.strings", bytes);
    }

private:
    QString m_path;
};

const InfoPlistMappings mappings = {{"NSCameraUsageDescription", "camera"},
                                    {"NSMicrophoneUsageDescription", "microphone"}};

// Builds the declaration expected for a key. A key in mappings gets its mapped value, such as
// camera; any other gets a made-up one, such as declared:NSFooUsageDescription, and is marked as
// not known.
UsageDeclaration declaration(const QString &key, const QString &text)
{
    const bool known = mappings.contains(key);
    return {key, text, known ? mappings.value(key) : "declared:" + key, known};
}

} // namespace

class AppInspectorTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;

private slots:
    // Qt Test calls init() before every test function and every data row. Without the reset, the
    // language set by localizedTexts() or sandboxDescription() would leak into later tests.
    void init() { L10n::setCurrentLanguage(AppLanguage::en); }

    void inspect_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("infoPlist");  // empty: no Info.plist
        QTest::addColumn<AppInspection>("expected");  // url is filled in; an error is recomputed
        QTest::addColumn<QString>("errorDetailKey");  // a text the error must contain

        // The empty inspectionError only marks that an error is expected; inspect() replaces it
        // with the real text. The display name must still be filled in, from the file name.
        const auto failed = [](const QString &name) {
            AppInspection inspection;
            inspection.displayName = name;
            inspection.inspectionError = QString();
            return inspection;
        };
        const auto named = [](const QString &name) {
            AppInspection inspection;
            inspection.displayName = name;
            return inspection;
        };

        // This row must stay ahead of the next one. Both use Foo.app in the shared folder, and an
        // Info.plist written by the other row would still be there.
        QTest::newRow("no Info.plist") << "Foo.app" << QByteArray() << failed("Foo") << "";
        QTest::newRow("array top level")
            << "Foo.app" << xmlPlist("<array><string>x</string></array>") << failed("Foo")
            << "core.error.infoPlistNotDict";
        // The header lines before the plist tag take 142 bytes, so cutting at 150 ends the data
        // inside that opening tag.
        QTest::newRow("truncated XML")
            << "Cut.app" << xmlPlist("<dict><key>CFBundleName</key><string>Cut</string>").left(150)
            << failed("Cut") << "";
        // A parser that recurses once per level could run out of stack on 100000 open arrays; the
        // expected result is an ordinary inspection error.
        QTest::newRow("deeply nested XML")
            << "Deep.app" << xmlPlist("<dict><key>k</key>" + QByteArray("<array>").repeated(100000) + "</dict>")
            << failed("Deep") << "";
        // The attribute value holds the characters that end an empty element. A depth count that
        // took them for a closed tag would miss all 200000 levels.
        QTest::newRow("deeply nested XML behind quoted \"/>\"")
            << "Quoted.app" << xmlPlist("<dict><key>k</key>" + QByteArray("<array a=\"/>\">").repeated(200000) + "</dict>")
            << failed("Quoted") << "";
        QTest::newRow("deeply nested old-style text")
            << "Deeper.app" << "{ k = " + QByteArray("(").repeated(100000) + "; }" << failed("Deeper") << "";
        QTest::newRow("empty display name falls back to bundle name")
            << "Foo Installer.app"
            << xmlPlist("<dict><key>CFBundleDisplayName</key><string></string>"
                        "<key>CFBundleName</key><string>Foo</string></dict>")
            << named("Foo") << "";
        // Cutting .app wherever it occurs takes it out of .application as well: Photo, then
        // lication, then nothing.
        QTest::newRow("every .app removed from the file name")
            << "Photo.application.app" << xmlPlist("<dict/>") << named("Photolication") << "";

        // buildVersion stays unset because CFBundleVersion is an integer in this plist. The camera
        // declaration is expected first although the plist lists NSFooUsageDescription before it.
        AppInspection full = named("Agent");
        full.bundleIdentifier = "";  // an empty string is a value
        full.shortVersion = "1.2";
        full.minimumSystemVersion = "13.0";
        full.executableName = "agent";
        full.declarations = {declaration("NSCameraUsageDescription", "Sees you."),
                             declaration("NSFooUsageDescription", "Foo text.")};
        QTest::newRow("XML, all fields; a number-valued version is no version")
            << "agent.app"
            << xmlPlist("<dict><key>CFBundleDisplayName</key><string>Agent</string>"
                        "<key>CFBundleName</key><string>Ignored</string>"
                        "<key>CFBundleIdentifier</key><string></string>"
                        "<key>CFBundleShortVersionString</key><string>1.2</string>"
                        "<key>CFBundleVersion</key><integer>45</integer>"
                        "<key>LSMinimumSystemVersion</key><string>13.0</string>"
                        "<key>CFBundleExecutable</key><string>agent</string>"
                        "<key>NSFooUsageDescription</key><string>Foo text.</string>"
                        "<key>NSCameraUsageDescription</key><string>Sees you.</string></dict>")
            << full << "";

        AppInspection binary = named("Binary Agent");
        binary.bundleIdentifier = "com.example.binary";
        binary.shortVersion = "2.0";
        binary.buildVersion = "200";
        binary.declarations = {declaration("NSMicrophoneUsageDescription", "Records your voice.")};
        QTest::newRow("binary") << "bin.app" << fixture("binary-Info.plist") << binary << "";

        AppInspection text = named("Text Agent");
        text.bundleIdentifier = "com.example.text";
        text.buildVersion = "7";
        text.declarations = {declaration("NSCameraUsageDescription", "Old-style camera text.")};
        // Old-style text has no number type, so the unquoted 7 is a string and counts as a build
        // version, unlike the XML integer 45 above.
        QTest::newRow("old-style text")
            << "text.app"
            << QByteArray("{\n  CFBundleName = \"Text Agent\";\n  CFBundleIdentifier = com.example.text;\n"
                          "  CFBundleVersion = 7;\n  NSCameraUsageDescription = \"Old-style camera text.\";\n}\n")
            << text << "";
    }

    void inspect()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, infoPlist);
        QFETCH(AppInspection, expected);
        QFETCH(QString, errorDetailKey);

        const FixtureBundle bundle(m_root, fileName);
        if (!infoPlist.isEmpty())
            bundle.writeInfoPlist(infoPlist);
        expected.url = bundle.path();
        // The reason for a failure is not spelled out in the rows. readInfoPlist() is called
        // directly and must throw; its description, put into the infoPlistRead message, is the
        // text that inspect() has to report for the same bundle.
        if (expected.inspectionError) {
            try {
                AppInspector::readInfoPlist(bundle.path());
                QFAIL("readInfoPlist accepted the file");
            } catch (const CoreError &error) {
                expected.inspectionError =
                    L10n::tr("core.error.infoPlistRead", {error.description()}, AppLanguage::en);
            }
        }

        const AppInspection inspection = AppInspector::inspect(bundle.path(), mappings, false);
        // The first three comparisons repeat parts of the last one, so that a failure points to
        // the field that differs.
        QCOMPARE(inspection.displayName, expected.displayName);
        QCOMPARE(inspection.inspectionError, expected.inspectionError);
        QCOMPARE(inspection.declarations, expected.declarations);
        QCOMPARE(inspection, expected);
        // Dereferencing the error relies on a detail key being given only in failed() rows; the
        // comparison above has then shown that an error is present.
        if (!errorDetailKey.isEmpty())
            QVERIFY(inspection.inspectionError->contains(L10n::tr(errorDetailKey, AppLanguage::en)));
    }

    void readInfoPlistRejectsNonDictionary()
    {
        const FixtureBundle bundle(m_root, "List.app");
        bundle.writeInfoPlist(xmlPlist("<array/>"));
        try {
            AppInspector::readInfoPlist(bundle.path());
            QFAIL("an array was accepted");
        } catch (const CoreError &error) {
            QCOMPARE(error.domain(), QStringLiteral("Velmora"));
            QCOMPARE(error.code(), 1);
            QCOMPARE(error.description(), L10n::tr("core.error.infoPlistNotDict", AppLanguage::en));
        }
    }

    void usageDeclarationsWithoutBundle()
    {
        // The key must end in UsageDescription with exactly that case, which rules out the second
        // and fourth entries. A value that is not text is converted, so the number 42 becomes
        // "42".
        const QVariantMap infoPlist = {{"NSCameraUsageDescription", "Camera."},
                                       {"NSCameraUsageDescriptionOld", "Not a declaration."},
                                       {"NSFooUsageDescription", qint64(42)},
                                       {"nscontactsusagedescription", "Wrong case."},
                                       {"CFBundleName", "Agent"}};
        QCOMPARE(AppInspector::usageDeclarations(infoPlist, std::nullopt, mappings),
                 (QList<UsageDeclaration>{declaration("NSCameraUsageDescription", "Camera."),
                                          declaration("NSFooUsageDescription", "42")}));
    }

    void infoPlistStringsFolderNames_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("expected");

        // The interface language comes first, then the user's preference with its shorter form,
        // then the fixed fallbacks en and zh-Hans.
        QTest::newRow("Japanese interface, German user")
            << AppLanguage(AppLanguage::ja) << QStringList{"de-DE"}
            << QStringList{"ja", "ja_JP", "de-DE", "de", "en", "zh-Hans"};
        // Identifiers are shortened from the right: zh-Hant-TW, zh-Hant, zh. The en that en-GB
        // would shorten to is already listed, so it is not added again.
        QTest::newRow("three-piece identifier, no repeats")
            << AppLanguage(AppLanguage::en) << QStringList{"zh-Hant-TW", "en-GB", "en"}
            << QStringList{"en", "en_US", "Base", "zh-Hant-TW", "zh-Hant", "zh", "en-GB", "zh-Hans"};
        // The identifier is tried as given, then rebuilt from its non-empty pieces ko and KR. The
        // closing zh-Hans is dropped because it already stands first.
        QTest::newRow("empty pieces dropped")
            << AppLanguage(AppLanguage::zhHans) << QStringList{"-ko--KR-"}
            << QStringList{"zh-Hans", "zh_CN", "zh-CN", "zh", "-ko--KR-", "ko-KR", "ko", "en"};
    }

    void infoPlistStringsFolderNames()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, expected);
        QCOMPARE(AppInspector::infoPlistStringsFolderNames(language, preferred), expected);
    }

    void localizedTexts_data()
    {
        QTest::addColumn<AppLanguage>("interface");
        QTest::addColumn<bool>("withEnglish");
        QTest::addColumn<QString>("cameraText");

        QTest::newRow("German preference when the interface language has none")
            << AppLanguage(AppLanguage::ja) << false << "Deutscher Kameratext";
        // The user's German stands before the fixed en fallback, so adding an English file changes
        // nothing here.
        QTest::newRow("Japanese interface still prefers German over English")
            << AppLanguage(AppLanguage::ja) << true << "Deutscher Kameratext";
        QTest::newRow("English interface wins over German preference")
            << AppLanguage(AppLanguage::en) << true << "English camera text";
        QTest::newRow("Chinese interface, only German")
            << AppLanguage(AppLanguage::zhHans) << false << "Deutscher Kameratext";
    }

    void localizedTexts()
    {
        QFETCH(AppLanguage, interface);
        QFETCH(bool, withEnglish);
        QFETCH(QString, cameraText);
        // The rows prove nothing unless the user's first language is German, so this checks that
        // the environment set at start-up took effect. Either separator is accepted.
        QVERIFY(AppLanguage::systemPreferredLanguages().startsWith("de-DE")
                || AppLanguage::systemPreferredLanguages().startsWith("de_DE"));

        // The name carries the language and the flag because the folder is shared: a strings file
        // left by one row must not be seen by another.
        const FixtureBundle bundle(m_root, QString("Lingo %1 %2.app").arg(interface.rawValue()).arg(withEnglish));
        bundle.writeInfoPlist(xmlPlist("<dict><key>NSCameraUsageDescription</key><string>Base text</string>"
                                       "<key>NSMicrophoneUsageDescription</key><string>Mic</string></dict>"));
        // A candidate of only non-string values is skipped; the next one is read (UTF-16).
        bundle.writeStrings("de-DE", "\"NSCameraUsageDescription\" = (\"a\", \"b\");\n");
        // Zahl holds a dictionary and is left out of the result, while the empty microphone text
        // is a string and is kept.
        bundle.writeStrings("de", utf16WithBom("/* Kamera */\n\"NSCameraUsageDescription\" = \"Deutscher Kameratext\";\n"
                                               "\"NSMicrophoneUsageDescription\" = \"\";\n\"Zahl\" = { a = b; };\n"));
        if (withEnglish)
            bundle.writeStrings("en", fixture("binary-en-InfoPlist.strings"));

        // The calls below pass no language and use the current one, so it has to be set before
        // them.
        L10n::setCurrentLanguage(interface);
        const bool german = cameraText.startsWith("Deutsch");
        const QHash<QString, QString> expectedStrings =
            german ? QHash<QString, QString>{{"NSCameraUsageDescription", "Deutscher Kameratext"},
                                             {"NSMicrophoneUsageDescription", ""}}
                   : QHash<QString, QString>{{"NSCameraUsageDescription", "English camera text"},
                                             {"CFBundleDisplayName", "Agent"}};
        QCOMPARE(AppInspector::localizedInfoPlistStrings(bundle.path()), expectedStrings);

        // An empty translation replaces the Info.plist text too.
        const AppInspection inspection = AppInspector::inspect(bundle.path(), mappings, false);
        // The English strings file has no microphone entry, so that declaration keeps Mic from
        // Info.plist.
        QCOMPARE(inspection.declarations,
                 (QList<UsageDeclaration>{declaration("NSCameraUsageDescription", cameraText),
                                          declaration("NSMicrophoneUsageDescription", german ? "" : "Mic")}));
    }

    // Only a French folder exists, and fr is neither the interface language, a user preference nor
    // a fallback, so it is not picked up.
    void noStringsFileGivesEmpty()
    {
        const FixtureBundle bundle(m_root, "Plain.app");
        bundle.writeStrings("fr", "\"NSCameraUsageDescription\" = \"Texte\";\n");
        QVERIFY(AppInspector::localizedInfoPlistStrings(bundle.path(), AppLanguage::en).isEmpty());
    }

    void versionDescription_data()
    {
        QTest::addColumn<std::optional<QString>>("shortVersion");
        QTest::addColumn<std::optional<QString>>("buildVersion");
        QTest::addColumn<QString>("expected");

        using V = std::optional<QString>;
        // Equal versions are shown once; the build number goes in brackets only when it differs
        // from the short version.
        QTest::newRow("equal") << V("1.2") << V("1.2") << "1.2";
        QTest::newRow("different") << V("1.2") << V("45") << "1.2 (45)";
        QTest::newRow("short only") << V("1.2") << V() << "1.2";
        QTest::newRow("build only") << V() << V("45") << "45";
        QTest::newRow("neither") << V() << V() << QString::fromUtf8("\xE2\x80\x94");
    }

    void versionDescription()
    {
        QFETCH(std::optional<QString>, shortVersion);
        QFETCH(std::optional<QString>, buildVersion);
        QFETCH(QString, expected);
        AppInspection inspection;
        inspection.shortVersion = shortVersion;
        inspection.buildVersion = buildVersion;
        QCOMPARE(inspection.versionDescription(), expected);
    }

    void sandboxDescription()
    {
        L10n::setCurrentLanguage(AppLanguage::ja);
        AppInspection inspection;
        QCOMPARE(inspection.sandboxDescription(), L10n::tr("core.sandbox.unknown", AppLanguage::ja));
        inspection.isSandboxed = true;
        QCOMPARE(inspection.sandboxDescription(), L10n::tr("core.sandbox.sandboxed", AppLanguage::ja));
        inspection.isSandboxed = false;
        QCOMPARE(inspection.sandboxDescription(), L10n::tr("core.sandbox.unsandboxed", AppLanguage::ja));
        // The comparisons above would also pass if both sides gave back the bare key, so this
        // checks that a real text was found.
        QVERIFY(inspection.sandboxDescription() != "core.sandbox.unsandboxed");
    }
};

QTEST_GUILESS_MAIN(AppInspectorTest)
#include "tst_AppInspector.moc"
