/*
 * Loads the shipped presets.json once and holds it against the code that consumes it: the settings
 * links, the permission ids that rules name, and the text table of each language. initTestCase
 * decodes the file into a shared config, and data functions turn its entries into rows, so a new
 * permission, preset, mapping or hint is tested as soon as it is in the file. Those rows are built
 * from config, so decoding has to succeed first; QtTest runs none of the tests when initTestCase
 * fails.
 */
#include "L10n.h"
#include "PresetStore.h"
#include "PresetStoreError.h"
#include "SystemSettingsLinks.h"

#include <QFile>
#include <QSet>
#include <QtTest>

using namespace velmora;

// Registered so that QtTest can carry these types through addColumn, newRow and QFETCH.
Q_DECLARE_METATYPE(velmora::AppLanguage)
Q_DECLARE_METATYPE(velmora::PermissionDefinition)

// Checks the shipped presets.json and its texts: the data every screen and rule depends on.
class TestBuiltinPresets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void topLevelFields();
    void permission_data();
    void permission();
    void referencedIDsAreDefined_data();
    void referencedIDsAreDefined();
    void tables_data();
    void tables();

private:
    // Filled by initTestCase and then just read, by test and data functions alike; a change made
    // in one test would leak into the next.
    PresetConfig config;
};

void TestBuiltinPresets::initTestCase()
{
    QFile file(QStringLiteral(VELMORA_BIN_DIR "/Velmora_VelmoraCore.bundle/presets.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    try {
        config = PresetStore::decode(file.readAll());
    } catch (const PresetStoreError &error) {
        // Turns the decoder's exception into a failed initTestCase that shows its description, so
        // no test goes on with a default-constructed config.
        QFAIL(qPrintable(error.description()));
    }
    // An empty list would leave permission() without rows and the permission loop in tables() with
    // nothing to check.
    QVERIFY(!config.permissions.isEmpty());
}

void TestBuiltinPresets::topLevelFields()
{
    // The expected side is an optional with a value, so a prefix missing from the file fails just
    // as a wrong one does.
    QCOMPARE(config.settingsURLPrefix, std::optional(SystemSettingsLinks::modernPrefix()));
    QCOMPARE(config.legacySettingsURLPrefix, std::optional(SystemSettingsLinks::legacyPrefix()));

    // Every preset the default or a hint names exists, so no lookup silently falls back.
    const auto isPreset = [&](const std::optional<QString> &id) {
        // An id compared with an empty optional is unequal, so a missing defaultPresetID fails
        // below instead of passing.
        return std::any_of(config.presets.cbegin(), config.presets.cend(),
                           [&](const Preset &preset) { return preset.id == id; });
    };
    QVERIFY(isPreset(config.defaultPresetID));
    // A hint may leave out its preset; if it names one, that preset must be in the list.
    for (const KnownAppHint &hint : config.knownApps.value_or(QList<KnownAppHint>()))
        QVERIFY2(!hint.presetID || isPreset(hint.presetID), qPrintable(hint.name.value_or(QString())));
}

void TestBuiltinPresets::permission_data()
{
    QTest::addColumn<PermissionDefinition>("definition");
    for (const PermissionDefinition &definition : config.permissions)
        QTest::newRow(qPrintable(definition.id)) << definition;
}

void TestBuiltinPresets::permission()
{
    // The expected drag support is kept here by hand, apart from the file: a permission that gains
    // or loses it must change in both places.
    static const QSet<QString> dragCapable = {"accessibility", "screenRecording", "audioCapture",
                                              "fullDiskAccess", "inputMonitoring", "appManagement",
                                              "developerTools"};
    QFETCH(PermissionDefinition, definition);

    // The lookup gives one definition per id, so if two differing entries shared an id, the row of
    // one of them would fail.
    QCOMPARE(config.permission(definition.id), std::optional(definition));  // the id is unique
    QVERIFY2(definition.anchor.isEmpty()
                 || SystemSettingsLinks::knownAnchors().contains(definition.anchor),
             qPrintable(definition.anchor));
    // Equality checks both directions: a listed id without the flag fails, and so does a flagged
    // id that is not listed.
    QCOMPARE(definition.dragSupported, dragCapable.contains(definition.id));
    QVERIFY(definition.symbol.has_value() && definition.why.has_value());
    // A permission the app must request itself needs a way to make it ask; a drag step has none.
    QCOMPARE(definition.triggerHint.has_value(), !definition.dragSupported);
}

void TestBuiltinPresets::referencedIDsAreDefined_data()
{
    QTest::addColumn<QStringList>("ids");
    // Ids that the application's own rules name (guide trigger grid, special steps, covering rules).
    QTest::newRow("named by the app") << QStringList{"accessibility", "screenRecording", "audioCapture",
        "fullDiskAccess", "inputMonitoring", "automation", "appleEvents", "appManagement",
        "developerTools", "camera", "microphone", "filesAndFolders", "photos", "contacts",
        "calendars", "reminders", "speechRecognition", "location", "bluetooth", "localNetwork",
        "systemAdministration"};
    for (auto it = config.infoPlistMappings.cbegin(); it != config.infoPlistMappings.cend(); ++it) {
        // A failure here returns from the data function, so the rows further down are not added.
        QVERIFY2(it.key().endsWith(QLatin1String("UsageDescription")), qPrintable(it.key()));
        QTest::newRow(qPrintable("mapping " + it.key())) << QStringList{it.value()};
    }
    QTest::newRow("aiCommonPermissionIDs") << config.aiCommonPermissionIDs;
    for (const Preset &preset : config.presets)
        QTest::newRow(qPrintable("preset " + preset.id)) << preset.permissionIDs;
    // A hint without extras becomes an empty list, which the test rejects: each shipped hint has
    // to add at least one permission.
    for (const KnownAppHint &hint : config.knownApps.value_or(QList<KnownAppHint>()))
        QTest::newRow(qPrintable("hint " + hint.name.value_or(QString())))
            << hint.extraPermissionIDs.value_or(QStringList());
}

void TestBuiltinPresets::referencedIDsAreDefined()
{
    QFETCH(QStringList, ids);
    // The loop below would pass on an empty list without checking anything.
    QVERIFY(!ids.isEmpty());
    for (const QString &id : ids)
        QVERIFY2(config.permission(id).has_value(), qPrintable(id));
}

void TestBuiltinPresets::tables_data()
{
    QTest::addColumn<AppLanguage>("language");
    for (AppLanguage language : AppLanguage::allCases())
        QTest::newRow(qPrintable(language.rawValue())) << language;
}

void TestBuiltinPresets::tables()
{
    QFETCH(AppLanguage, language);
    const StringTable table = L10n::table(language);
    const StringTable english = L10n::table(AppLanguage::en);
    // Narrows a table to the keys that describe permissions and presets. Comparing the sets finds
    // both a key missing from a translation and a leftover key that English no longer has.
    const auto contentKeys = [](const StringTable &strings) {
        QSet<QString> keys;
        for (auto it = strings.cbegin(); it != strings.cend(); ++it)
            if (it.key().startsWith(QLatin1String("permission.")) || it.key().startsWith(QLatin1String("preset.")))
                keys.insert(it.key());
        return keys;
    };
    QCOMPARE(contentKeys(table), contentKeys(english));

    // Each built-in text has its key; in English the key holds the configuration's exact wording,
    // so the override rule sees the text as unchanged and every language gets its translation.
    const auto expect = [&](const QString &key, const std::optional<QString> &builtin) {
        // On failure the macros return from this lambda, not from tables(), so the remaining keys
        // are still checked and reported.
        QVERIFY2(table.contains(key), qPrintable(key));
        if (language == AppLanguage::en && builtin)
            QCOMPARE(table.value(key), *builtin);
    };
    for (const PermissionDefinition &definition : config.permissions) {
        const QString prefix = "permission." + definition.id + '.';
        expect(prefix + "title", definition.title);
        // With no configured text to compare, just the key's presence is checked.
        expect(prefix + "shortTitle", std::nullopt);
        expect(prefix + "subtitle", std::nullopt);
        expect(prefix + "tip", definition.tip);
        expect(prefix + "why", definition.why);
        // These texts may be absent from a definition, and a key is demanded just for those
        // present. Spelling out std::pair gives the three entries one common type, which the
        // braced list needs.
        for (const auto &[field, builtin] : {std::pair{"triggerHint", definition.triggerHint},
                                              std::pair{"triggerPrompt", definition.triggerPrompt},
                                              std::pair{"systemNameNote", definition.systemNameNote}}) {
            if (builtin)
                expect(prefix + field, builtin);
        }
    }
    for (const Preset &preset : config.presets) {
        expect("preset." + preset.id + ".name", preset.name);
        expect("preset." + preset.id + ".summary", preset.summary);
    }
}

// The tests need no window, so a core application is enough. The moc output is included because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestBuiltinPresets)
#include "tst_BuiltinPresets.moc"
