/*
 * Tests how a checklist is built from an app's Info.plist declarations and the preset
 * configuration, and how presets and known-app hints then select items in it. The small fixtures
 * are shared by the tests: their ids overlap on purpose, and some have no definition, so merging,
 * ordering and dropping all show in one result. Expected lists follow the order of the built
 * checklist, so a change to a fixture's order or ids moves the results of several tests at once.
 */
#include "ChecklistBuilder.h"
#include "L10n.h"
#include "StepStatus.h"

#include <QTest>

using namespace velmora;

namespace {

// Derives each text from the id, for example "camera title" and "Privacy_camera", so mixed-up
// definitions compare unequal. Drag support is on, which lets build() show that an unknown
// declaration gets it switched off.
PermissionDefinition permission(const QString &id)
{
    PermissionDefinition definition;
    definition.id = id;
    definition.title = id + QStringLiteral(" title");
    definition.anchor = QStringLiteral("Privacy_") + id;
    definition.dragSupported = true;
    definition.tip = id + QStringLiteral(" tip");
    return definition;
}

UsageDeclaration declaration(const QString &key, const QString &permissionID)
{
    // The last field is true for an id of a real permission and false for one starting with
    // "declared:", the form used for a key that maps to no permission.
    return UsageDeclaration{key, key + QStringLiteral(" text"), permissionID, !permissionID.startsWith("declared:")};
}

Preset preset(const QString &id, bool includeInfoPlistFindings, const QStringList &permissionIDs)
{
    Preset result;
    result.id = id;
    result.name = id;
    result.includeInfoPlistFindings = includeInfoPlistFindings;
    result.permissionIDs = permissionIDs;
    return result;
}

KnownAppHint hint(const QStringList &bundleIDPatterns, const QStringList &namePatterns,
                  std::optional<QString> presetID, const QStringList &extras)
{
    KnownAppHint result;
    result.bundleIDPatterns = bundleIDPatterns;
    result.namePatterns = namePatterns;
    result.presetID = std::move(presetID);
    result.extraPermissionIDs = extras;
    return result;
}

// camera, automation and appleEvents, accessibility, screenRecording, photos, microphone are
// defined; "undefined" and "fullDiskAccess" are not.
PresetConfig fixtureConfig()
{
    PresetConfig config;
    for (const char *id : {"camera", "automation", "appleEvents", "accessibility", "screenRecording", "photos",
                           "microphone"})
        config.permissions.append(permission(QString::fromLatin1(id)));
    // "undefined" has no definition, here and in the agent preset, as has "fullDiskAccess" in the
    // second hint; build() expects no item for either.
    config.aiCommonPermissionIDs = {"accessibility", "screenRecording", "undefined"};
    config.presets = {preset("agent", true, {"screenRecording", "photos", "undefined"}),
                      preset("minimal", false, {"accessibility", "microphone"})};
    // The order matters: matchingHint() refers to these hints by index. The first has no preset
    // and the second names one, which gives applySelection() both cases.
    config.knownApps = QList<KnownAppHint>{hint({"com.zed.*"}, {"Zed*"}, std::nullopt, {"photos"}),
                                           hint({"com.example.*"}, {"Agent*"}, QStringLiteral("minimal"),
                                                {"camera", "fullDiskAccess", "microphone"})};
    return config;
}

AppInspection fixtureInspection()
{
    AppInspection inspection;
    inspection.url = QStringLiteral("/Applications/Agent.app");
    inspection.displayName = QStringLiteral("Agent");
    inspection.bundleIdentifier = QStringLiteral("com.example.agent");
    // The first and last entries should end up in one automation item, the two equal camera
    // entries should count once, and the Foo key matches no configured permission.
    inspection.declarations = {declaration("NSAppleEventsUsageDescription", "appleEvents"),
                               declaration("NSCameraUsageDescription", "camera"),
                               declaration("NSCameraUsageDescription", "camera"),
                               declaration("NSFooUsageDescription", "declared:NSFooUsageDescription"),
                               declaration("NSSystemAdministrationUsageDescription", "automation")};
    return inspection;
}

// Reduces items to their ids in list order, so one comparison covers content, order and, with
// selectedOnly, the selection.
QStringList ids(const QList<ChecklistItem> &items, bool selectedOnly = false)
{
    QStringList result;
    for (const ChecklistItem &item : items) {
        if (!selectedOnly || item.isSelected)
            result.append(item.id());
    }
    return result;
}

} // namespace

class TestChecklistBuilder : public QObject {
    Q_OBJECT

private slots:
    // Fixes the current language, so texts looked up through L10n don't depend on the machine's
    // settings.
    void initTestCase() { L10n::setCurrentLanguage(AppLanguage::en); }

    void build()
    {
        const PresetConfig config = fixtureConfig();
        const AppInspection inspection = fixtureInspection();
        const QList<ChecklistItem> items = ChecklistBuilder::build(inspection, config);

        // Declared permissions come first in the order met, then the common ones, then what the
        // presets add: photos from agent, microphone from minimal. The comparison also fixes the
        // count at seven, which the indexes below rely on.
        QCOMPARE(ids(items), (QStringList{"automation", "camera", "declared:NSFooUsageDescription", "accessibility",
                                          "screenRecording", "photos", "microphone"}));
        // Building selects nothing; selection is left to apply().
        QCOMPARE(ids(items, true), QStringList{});

        using O = ChecklistOrigin;
        // One set per item, in the order above. Accessibility and screenRecording stay aiCommon
        // alone although presets list them too, whereas the matching hint adds knownApp to camera,
        // which was already there.
        const QList<QSet<ChecklistOrigin>> origins{{O::infoPlist}, {O::infoPlist, O::knownApp}, {O::infoPlist},
                                                   {O::aiCommon},  {O::aiCommon},  {O::preset},
                                                   {O::preset, O::knownApp}};
        for (qsizetype i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i).origins, origins.at(i));

        // Apple Events joins the Automation item with its configured definition; equal declarations once.
        QCOMPARE(items.at(0).definition, *config.permission("automation"));
        // Both declarations that lead to Automation are kept, in their original order.
        QCOMPARE(items.at(0).declarations,
                 (QList<UsageDeclaration>{inspection.declarations.at(0), inspection.declarations.at(4)}));
        // Entries 1 and 2 of the fixture are equal, so a single one remains.
        QCOMPARE(items.at(1).declarations, QList<UsageDeclaration>{inspection.declarations.at(1)});

        // A key without a configured permission still gets an item: a title made from the key, no
        // settings anchor and no drag step.
        const PermissionDefinition &unknown = items.at(2).definition;
        QCOMPARE(unknown.title, QStringLiteral("Foo (NSFooUsageDescription)"));
        QCOMPARE(unknown.anchor, QString());
        QCOMPARE(unknown.dragSupported, false);
        QCOMPARE(unknown.tip, L10n::tr("core.unknownDecl.tip"));
        // The comparison above would also hold if both sides were just the key; this demands a
        // real text.
        QVERIFY(unknown.tip != QStringLiteral("core.unknownDecl.tip"));

        // Origins are kept in a QSet, which has no order, so the description has to impose one:
        // infoPlist before knownApp, and below, knownApp before preset.
        QCOMPARE(items.at(1).originDescription(),
                 L10n::tr("core.origin.infoPlist") + QStringLiteral(" \u00B7 ") + L10n::tr("core.origin.knownApp"));
        QCOMPARE(items.at(6).originDescription(),
                 L10n::tr("core.origin.knownApp") + QStringLiteral(" \u00B7 ") + L10n::tr("core.origin.preset"));
    }

    void matchingHint_data()
    {
        QTest::addColumn<std::optional<QString>>("bundleIdentifier");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("expected");  // index into knownApps, -1 for none

        // Neither name starts with "Agent", so the match can come from the identifier alone.
        QTest::newRow("bundle pattern") << std::optional<QString>("com.example.agent") << "Whatever"
                                        << "/Applications/Whatever.app" << 1;
        // The identifier fits hint 0 and the names fit hint 1. The earlier hint wins, even though
        // both match.
        QTest::newRow("first hint wins") << std::optional<QString>("com.zed.editor") << "Agent"
                                         << "/Applications/Agent.app" << 0;
        // "com.other.app" fits no pattern, which must not end the search: "Agent Pro" still fits
        // "Agent*".
        QTest::newRow("name pattern after bundle miss") << std::optional<QString>("com.other.app") << "Agent Pro"
                                                        << "/Applications/Pro.app" << 1;
        // The display name fits nothing here, so the match has to come from "AgentX" in the path.
        QTest::newRow("file name, no bundle id") << std::optional<QString>() << "Something"
                                                 << "/Applications/AgentX.app" << 1;
        QTest::newRow("empty bundle id skips patterns") << std::optional<QString>("") << "Other"
                                                        << "/Applications/Other.app" << -1;
    }

    void matchingHint()
    {
        QFETCH(std::optional<QString>, bundleIdentifier);
        QFETCH(QString, displayName);
        QFETCH(QString, url);
        QFETCH(int, expected);

        const PresetConfig config = fixtureConfig();
        AppInspection inspection;
        inspection.url = url;
        inspection.displayName = displayName;
        inspection.bundleIdentifier = bundleIdentifier;
        const std::optional<KnownAppHint> found = ChecklistBuilder::matchingHint(inspection, config);
        // Compares the whole hint, not just an id. In the -1 case the fixture list is not
        // accessed.
        QCOMPARE(found, expected < 0 ? std::nullopt : std::optional(config.knownApps->at(expected)));
    }

    void applySelection_data()
    {
        QTest::addColumn<QString>("apply");  // "preset:<id>" or "hint:<index>"
        QTest::addColumn<QStringList>("selected");
        // Agent includes Info.plist findings, so the three declared items join screenRecording and
        // photos. Accessibility, selected beforehand, is cleared.
        QTest::newRow("preset with Info.plist findings")
            << "preset:agent"
            << QStringList{"automation", "camera", "declared:NSFooUsageDescription", "screenRecording", "photos"};
        QTest::newRow("preset without findings") << "preset:minimal" << QStringList{"accessibility", "microphone"};
        // The preset minimal gives accessibility and microphone, and the extras add camera.
        // "fullDiskAccess" has no item and is passed over. The result is in checklist order, so
        // camera comes first.
        QTest::newRow("hint: its preset, then its extras")
            << "hint:1" << QStringList{"camera", "accessibility", "microphone"};
        // Without a preset nothing is cleared: automation and accessibility stay selected and
        // photos is added.
        QTest::newRow("hint without preset keeps the selection")
            << "hint:0" << QStringList{"automation", "accessibility", "photos"};
    }

    void applySelection()
    {
        QFETCH(QString, apply);
        QFETCH(QStringList, selected);
        const PresetConfig config = fixtureConfig();
        QList<ChecklistItem> items = ChecklistBuilder::build(fixtureInspection(), config);
        // A previous selection: applying a preset replaces it.
        items[0].isSelected = true;
        // Items 0 and 3 are automation and accessibility, by the order that build() checks.
        items[3].isSelected = true;

        // Takes what follows the first colon: "preset:agent" gives "agent", "hint:1" gives "1".
        const QString argument = apply.section(':', 1);
        if (apply.startsWith("preset:")) {
            const auto found = std::find_if(config.presets.cbegin(), config.presets.cend(),
                                            [&](const Preset &p) { return p.id == argument; });
            // The result of the search is used unchecked, so a row may name just presets that the
            // fixture contains.
            items = ChecklistBuilder::apply(*found, items);
        } else {
            // The configuration is passed along because the hint holds its preset merely as an id.
            items = ChecklistBuilder::apply(config.knownApps->at(argument.toInt()), config, items);
        }
        QCOMPARE(ids(items, true), selected);
    }

    void friendlyUnknownTitle_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("prefix and suffix") << "NSCameraUsageDescription" << "Camera (NSCameraUsageDescription)";
        QTest::newRow("neither") << "FooBar" << "FooBar (FooBar)";
        // Prefix and suffix are removed independently: "NS" goes, but "UsageDescription" stays
        // because "Old" follows it.
        QTest::newRow("suffix not at the end") << "NSFooUsageDescriptionOld"
                                               << "FooUsageDescriptionOld (NSFooUsageDescriptionOld)";
    }

    void friendlyUnknownTitle()
    {
        QFETCH(QString, key);
        QTEST(ChecklistBuilder::friendlyUnknownTitle(key), "expected");
    }

    void labelsInEveryLanguage()
    {
        QStringList keys{QStringLiteral("core.error.openSettingsFailed")};
        // Keys are built from the enums' own cases, so a new origin or status without a text in
        // some language fails here.
        for (ChecklistOrigin origin : ChecklistOrigin::allCases())
            keys.append(QStringLiteral("core.origin.") + origin.rawValue());
        for (StepStatus status : StepStatus::allCases())
            keys.append(QStringLiteral("core.stepStatus.") + status.rawValue());
        const StringTable english = L10n::table(AppLanguage::en);
        for (AppLanguage language : AppLanguage::allCases()) {
            const StringTable table = L10n::table(language);
            for (const QString &key : keys) {
                QVERIFY2(table.contains(key), qPrintable(language.rawValue() + ": " + key));
                // A translation must keep as many "%@" placeholders as the English text, or an
                // inserted value would be lost or a placeholder left over.
                QCOMPARE(table.value(key).count(QStringLiteral("%@")), english.value(key).count(QStringLiteral("%@")));
            }
        }
        QCOMPARE(ChecklistOrigin::fromRawValue("knownApp"), std::optional<ChecklistOrigin>(ChecklistOrigin::knownApp));
        // Raw values are matched with case, so a capitalised spelling gives no status.
        QCOMPARE(StepStatus::fromRawValue("Completed"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestChecklistBuilder)
#include "tst_ChecklistBuilder.moc"
