/*
 * Checks which permissions PermissionGapAnalyzer expects of an app, in which order, and how
 * recorded grants turn into progress. The helpers build a small configuration, apps and usage
 * declarations in memory; the quick declaration test alone writes an app bundle to disk. The
 * expected list grows in steps: the ids of the default preset or else the common ids, then the
 * extras of the first matching app hint, then, in the wider scope, what the app declares. Each
 * permission appears once, at its first place.
 */
#include "CatalogFixture.h"
#include "ChecklistBuilder.h"
#include "L10n.h"
#include "PermissionGapAnalyzer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {
// Title, anchor and tip derive from the id, so definitions stay distinct. The flag decides whether
// a missing permission is listed under missingDragSupported or missingAppTriggered.
PermissionDefinition definition(const QString &id, bool dragSupported)
{
    PermissionDefinition result;
    result.id = id;
    result.title = id + " title";
    result.anchor = "Privacy_" + id;
    result.dragSupported = dragSupported;
    result.tip = id + " tip";
    return result;
}

// "none" as the first preset id: a configuration without presets.
PresetConfig config(const QStringList &defaultPresetIDs, const QStringList &aiCommonIDs)
{
    PresetConfig result;
    result.permissions = {definition("accessibility", true), definition("screenRecording", true),
                          definition("automation", false), definition("camera", false),
                          definition("microphone", false), definition("photos", true)};
    result.aiCommonPermissionIDs = aiCommonIDs;
    // value(0) gives an empty string for an empty list, so an empty list still creates the
    // presets, with "ai" holding no ids. Only "none" leaves them out.
    if (defaultPresetIDs.value(0) != "none") {
        // "other" stands first on purpose of the check: in rows without common ids, photos in the
        // result would mean that the wrong preset was taken.
        result.presets = {Preset{"other", "Other", std::nullopt, false, {"photos"}},
                          Preset{"ai", "AI", std::nullopt, true, defaultPresetIDs}};
        result.defaultPresetID = QString("ai");
    }
    KnownAppHint editor;
    editor.bundleIDPatterns = QStringList{"com.example.editor*"};
    editor.namePatterns = QStringList{"*Writer*"};
    editor.extraPermissionIDs = QStringList{"camera", "accessibility"};
    KnownAppHint everyone;
    everyone.namePatterns = QStringList{"*"};
    everyone.extraPermissionIDs = QStringList{"microphone"};
    // The order counts. The second hint fits every name, so placed first it would hide the editor
    // hint.
    result.knownApps = QList<KnownAppHint>{editor, everyone};
    return result;
}

InstalledApp app(const QString &name, const std::optional<QString> &bundleID, const QString &fileName = QString())
{
    InstalledApp result;
    result.name = name;
    result.bundleIdentifier = bundleID;
    // The file name can differ from the shown name, which lets a row match a hint by one and not
    // by the other.
    result.url = "/Applications/" + (fileName.isEmpty() ? name : fileName) + ".app";
    return result;
}

UsageDeclaration declaration(const QString &key, const QString &permissionID)
{
    // The last field is false only for ids starting with "declared:", the form used for keys that
    // map to no known permission.
    return UsageDeclaration{key, key + " text", permissionID, !permissionID.startsWith("declared:")};
}

QStringList ids(const QList<PermissionDefinition> &definitions)
{
    QStringList result;
    for (const PermissionDefinition &d : definitions)
        result.append(d.id);
    return result;
}

// Camera comes twice to test that duplicates collapse, appleEvents has no definition in config and
// must turn into automation, and the third entry has no known permission at all.
const QList<UsageDeclaration> editorDeclarations = {
    declaration("NSCameraUsageDescription", "camera"),
    declaration("NSAppleEventsUsageDescription", "appleEvents"),
    declaration("NSFooUsageDescription", "declared:NSFooUsageDescription"),
    declaration("NSOtherCameraUsageDescription", "camera"),
};
} // namespace

Q_DECLARE_METATYPE(GapCoverageScope)

class TestPermissionGap : public QObject {
    Q_OBJECT

private slots:
    void expectedOrder_data();
    void expectedOrder();
    void standAloneDefinitionForUnknownDeclaration();
    void grantsAndProgress();
    void quickDeclarations_data();
    void quickDeclarations();
    void scopeRawValues();
};

void TestPermissionGap::expectedOrder_data()
{
    QTest::addColumn<InstalledApp>("app");
    QTest::addColumn<QList<UsageDeclaration>>("declarations");
    QTest::addColumn<QStringList>("presetIDs");
    QTest::addColumn<QStringList>("aiCommonIDs");
    QTest::addColumn<GapCoverageScope>("scope");
    QTest::addColumn<QStringList>("expected");

    const QStringList core = {"accessibility", "screenRecording"};
    const InstalledApp editor = app("Editor", QString("com.example.editor.mac"));
    // Core gives accessibility and screenRecording. The hint adds camera, its accessibility being
    // there already. The declarations add automation for appleEvents and the unknown key, while
    // both camera entries change nothing.
    QTest::newRow("core, extras, declared; each once; appleEvents as automation")
        << editor << editorDeclarations << core << QStringList{} << GapCoverageScope(GapCoverageScope::coreAndInfoPlist)
        << QStringList{"accessibility", "screenRecording", "camera", "automation", "declared:NSFooUsageDescription"};
    // The narrow scope still includes the hint's extras, so camera stays, though not because the
    // app declares it.
    QTest::newRow("narrow scope leaves out the declared")
        << editor << editorDeclarations << core << QStringList{} << GapCoverageScope(GapCoverageScope::coreAI)
        << QStringList{"accessibility", "screenRecording", "camera"};
    QTest::newRow("hint by name when the identifier does not match")
        << app("Story Writer", QString("org.other.app")) << QList<UsageDeclaration>{} << core << QStringList{}
        << GapCoverageScope(GapCoverageScope::coreAI) << QStringList{"accessibility", "screenRecording", "camera"};
    // "Stories" does not fit *Writer*, but the file name "Writer Pro" does.
    QTest::newRow("hint by the file name without extension")
        << app("Stories", std::nullopt, "Writer Pro") << QList<UsageDeclaration>{} << core << QStringList{}
        << GapCoverageScope(GapCoverageScope::coreAI) << QStringList{"accessibility", "screenRecording", "camera"};
    // Terminal fits only the catch-all hint and gets microphone. The editor rows above fit both
    // hints and get no microphone, which shows that extras are not merged.
    QTest::newRow("only the first matching hint counts")
        << app("Terminal", QString("org.other.app")) << QList<UsageDeclaration>{} << core << QStringList{}
        << GapCoverageScope(GapCoverageScope::coreAI) << QStringList{"accessibility", "screenRecording", "microphone"};
    QTest::newRow("no presets, no common ids: extras only")
        << app("Terminal", std::nullopt) << QList<UsageDeclaration>{declaration("NSCameraUsageDescription", "camera")}
        << QStringList{"none"} << QStringList{} << GapCoverageScope(GapCoverageScope::coreAI) << QStringList{"microphone"};
    QTest::newRow("no presets, no common ids, wider scope adds the declared")
        << app("Terminal", std::nullopt) << QList<UsageDeclaration>{declaration("NSCameraUsageDescription", "camera")}
        << QStringList{"none"} << QStringList{} << GapCoverageScope(GapCoverageScope::coreAndInfoPlist)
        << QStringList{"microphone", "camera"};
    // Here the list is empty and not "none", so a default preset exists but names nothing, and the
    // common ids take its place in their own order.
    QTest::newRow("default preset without ids: the common ids")
        << app("Terminal", std::nullopt) << QList<UsageDeclaration>{} << QStringList{} << QStringList{"photos", "camera"}
        << GapCoverageScope(GapCoverageScope::coreAI) << QStringList{"photos", "camera", "microphone"};
    // A preset id without a definition is dropped, whereas an unknown declaration gets a
    // definition made for it. automation is in the result because the preset lists it itself.
    QTest::newRow("undefined core ids skipped, appleEvents not folded there")
        << app("Terminal", std::nullopt) << QList<UsageDeclaration>{}
        << QStringList{"appleEvents", "nonexistent", "automation"} << QStringList{}
        << GapCoverageScope(GapCoverageScope::coreAI) << QStringList{"automation", "microphone"};
}

void TestPermissionGap::expectedOrder()
{
    QFETCH(InstalledApp, app);
    QFETCH(QList<UsageDeclaration>, declarations);
    QFETCH(QStringList, presetIDs);
    QFETCH(QStringList, aiCommonIDs);
    QFETCH(GapCoverageScope, scope);
    QFETCH(QStringList, expected);

    const AppPermissionGap gap =
        PermissionGapAnalyzer::analyze(app, declarations, config(presetIDs, aiCommonIDs), {}, scope);
    QCOMPARE(ids(gap.expected), expected);
    // Built from all declarations whatever the scope: a narrow scope shortens the expected list
    // but leaves declaredIDs complete. The set also collapses the repeated camera.
    QSet<QString> declared;
    for (const UsageDeclaration &d : declarations)
        declared.insert(d.permissionID == "appleEvents" ? "automation" : d.permissionID);
    QCOMPARE(gap.declaredIDs, declared);
    QCOMPARE(gap.app, app);
}

void TestPermissionGap::standAloneDefinitionForUnknownDeclaration()
{
    const AppPermissionGap gap = PermissionGapAnalyzer::analyze(
        app("Editor", std::nullopt), editorDeclarations, config({"none"}, {}), {}, GapCoverageScope::coreAndInfoPlist);
    // Declared permissions come after the extras, and the unknown key is the last one declared, so
    // it ends the list.
    const PermissionDefinition &unknown = gap.expected.last();
    QCOMPARE(unknown.id, QString("declared:NSFooUsageDescription"));
    // The title is made from the bare key, without the "declared:" prefix that the id carries.
    QCOMPARE(unknown.title, ChecklistBuilder::friendlyUnknownTitle("NSFooUsageDescription"));
    QCOMPARE(unknown.anchor, QString());
    QVERIFY(!unknown.dragSupported);
    QCOMPARE(unknown.tip, L10n::tr("core.unknownDecl.tip"));
    QVERIFY(!unknown.englishTitle && !unknown.symbol && !unknown.why && !unknown.triggerHint && !unknown.triggerPrompt
            && !unknown.systemNameNote);
}

void TestPermissionGap::grantsAndProgress()
{
    GrantLogState grants;
    // The trailing slash here and the "/./" in the next path must both count as
    // /Applications/Editor.app. The grant for Other.app must not count for the editor.
    grants.mark("accessibility", {"/Applications/Editor.app/"});
    grants.mark("photos", {"/Applications/./Editor.app"});  // outside the expected list
    grants.mark("screenRecording", {"/Applications/Other.app"});

    const InstalledApp editor = app("Editor", QString("com.example.editor"));
    // The expected list is accessibility, screenRecording and camera. The identifier fits
    // "com.example.editor*" with the star taking nothing, and that hint supplies camera.
    const AppPermissionGap gap = PermissionGapAnalyzer::analyze(editor, {}, config({"accessibility", "screenRecording"}, {}),
                                                                grants, GapCoverageScope::coreAndInfoPlist);
    QCOMPARE(gap.grantedIDs, (QSet<QString>{"accessibility", "photos"}));
    QCOMPARE(ids(gap.missing()), (QStringList{"screenRecording", "camera"}));
    QCOMPARE(ids(gap.missingDragSupported()), QStringList{"screenRecording"});
    QCOMPARE(ids(gap.missingAppTriggered()), QStringList{"camera"});
    // Two permissions are granted, but photos is not expected and does not count, so progress is 1
    // of 3.
    QCOMPARE(gap.completedCount(), 1);
    QCOMPARE(gap.completionRatio(), 1.0 / 3.0);
    QVERIFY(!gap.isComplete());
    QCOMPARE(gap.id(), QString("/Applications/Editor.app"));

    // With nothing expected there is no division by zero: the ratio is 1 and the gap is complete.
    const AppPermissionGap nothingExpected{editor, {}, {"photos"}, {}};
    QCOMPARE(nothingExpected.completionRatio(), 1.0);
    QVERIFY(nothingExpected.isComplete());
}

void TestPermissionGap::quickDeclarations_data()
{
    QTest::addColumn<QByteArray>("infoPlist");
    QTest::addColumn<bool>("withStrings");
    QTest::addColumn<QStringList>("expectedTexts");

    // CFBundleName is no usage description and must be left out, while the unknown
    // NSFooUsageDescription must be kept.
    const QByteArray plist = CatalogFixture::xmlPlist(
        {{"NSCameraUsageDescription", "Camera for calls"}, {"NSFooUsageDescription", "Foo"}, {"CFBundleName", "Tool"}});
    QTest::newRow("plain texts") << plist << false << QStringList{"Camera for calls", "Foo"};
    // The text differs from the one in Info.plist to show its source. Foo has no entry in the
    // strings file and keeps its original text.
    QTest::newRow("the bundle's own translation") << plist << true << QStringList{"Kamera", "Foo"};
    QTest::newRow("unreadable Info.plist") << QByteArray("not a plist") << true << QStringList{};
}

void TestPermissionGap::quickDeclarations()
{
    QFETCH(QByteArray, infoPlist);
    QFETCH(bool, withStrings);
    QFETCH(QStringList, expectedTexts);

    // The current language is shared by the whole process, and the strings file below is written
    // for en, so it is set here explicitly.
    L10n::setCurrentLanguage(AppLanguage::en);
    QTemporaryDir dir;
    const QString bundle = dir.filePath("Tool.app");
    // This also creates Contents, which Info.plist needs. The ja folder stays empty, so in the
    // plain row there is a language folder but no translation to use.
    QVERIFY(QDir().mkpath(bundle + "/Contents/Resources/ja.lproj"));
    {
        // The inner block closes the file, so its bytes are on disk before the analyzer reads it.
        QFile file(bundle + "/Contents/Info.plist");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(infoPlist);
    }
    if (withStrings) {
        QVERIFY(QDir().mkpath(bundle + "/Contents/Resources/en.lproj"));
        QFile strings(bundle + "/Contents/Resources/en.lproj/InfoPlist.strings");
        QVERIFY(strings.open(QIODevice::WriteOnly));
        strings.write("\"NSCameraUsageDescription\" = \"Kamera\";\n");
    }

    const QList<UsageDeclaration> declarations =
        PermissionGapAnalyzer::quickDeclarations(bundle, {{"NSCameraUsageDescription", "camera"}});
    QStringList texts;
    for (const UsageDeclaration &d : declarations)
        texts.append(d.text);
    QCOMPARE(texts, expectedTexts);
    // The unreadable row gives no declarations, and first and last need a list that is not empty.
    if (!declarations.isEmpty()) {
        QCOMPARE(declarations.first().permissionID, QString("camera"));
        QCOMPARE(declarations.last().permissionID, QString("declared:NSFooUsageDescription"));
    }
}

void TestPermissionGap::scopeRawValues()
{
    QCOMPARE(GapCoverageScope::allCases().size(), 2);
    for (const GapCoverageScope scope : GapCoverageScope::allCases()) {
        QCOMPARE(GapCoverageScope::fromRawValue(scope.rawValue()), std::optional<GapCoverageScope>(scope));
        // A lookup without a text returns its key, so a label equal to the key would mean that the
        // scope has no text.
        QVERIFY(scope.label() != "core.gapScope." + scope.rawValue());
    }
    // Raw values are case-sensitive, so an all-lower-case spelling gives no scope.
    QCOMPARE(GapCoverageScope::fromRawValue("coreai"), std::optional<GapCoverageScope>());
}

QTEST_GUILESS_MAIN(TestPermissionGap)
#include "tst_PermissionGap.moc"
