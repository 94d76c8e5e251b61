/*
 * Tests which text a permission or preset shows when a configured text, a built-in definition and
 * translation tables compete. A row of the main table names a field, its built-in and configured
 * values and the translations; the helpers turn these into a bundled config, a string table and a
 * parsed record, whose accessor result is then compared. Markers carry "no text" and "no
 * definition" through plain string columns. Bundled config and tables must be written before a
 * text is read, since the result depends on them. The remaining tests cover subtitles, trimmed
 * trigger texts and names derived from a definition's own fields.
 */
#include "L10n.h"
#include "PresetFixture.h"
#include "PresetStore.h"

#include <QJsonArray>
#include <QtTest>
#include <functional>

using namespace velmora;

namespace {

// Markers in the tables below.
const QString noDefinition = QStringLiteral("<no built-in definition>");
// Stands for a missing optional, because the QString columns cannot hold std::nullopt. withField()
// turns it into a removed key and marked() into std::nullopt, so it must never be a real text in a
// row.
const QString absent = QStringLiteral("<absent>");

using Accessor = std::function<std::optional<QString>(const PermissionDefinition &, const Preset &,
                                                      std::optional<AppLanguage>)>;

// Lets a row pick a localized text by name. The entries share one signature, so each takes both a
// permission and a preset and ignores one of them; texts that are always present are wrapped in
// std::optional to compare like the others. A name that is not listed here yields an empty
// std::function, and calling that throws.
const QHash<QString, Accessor> &accessors()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QHash<QString, Accessor> table{
        {"title", [](const auto &p, const auto &, auto l) { return std::optional(p.localizedTitle(l)); }},
        {"shortTitle", [](const auto &p, const auto &, auto l) { return std::optional(p.localizedShortTitle(l)); }},
        {"tip", [](const auto &p, const auto &, auto l) { return std::optional(p.localizedTip(l)); }},
        {"settingsSectionName",
         [](const auto &p, const auto &, auto l) { return std::optional(p.localizedSettingsSectionName(l)); }},
        {"why", [](const auto &p, const auto &, auto l) { return p.localizedWhy(l); }},
        {"triggerHint", [](const auto &p, const auto &, auto l) { return p.localizedTriggerHint(l); }},
        {"triggerPrompt", [](const auto &p, const auto &, auto l) { return p.localizedTriggerPrompt(l); }},
        {"systemNameNote", [](const auto &p, const auto &, auto l) { return p.localizedSystemNameNote(l); }},
        {"systemNameShortNote", [](const auto &p, const auto &, auto l) { return p.localizedSystemNameShortNote(l); }},
        {"preset.name", [](const auto &, const auto &s, auto l) { return std::optional(s.localizedName(l)); }},
        {"preset.summary", [](const auto &, const auto &s, auto l) { return s.localizedSummary(l); }},
    };
    return table;
}

// Works on its own copy of the object. For `absent` the key is removed instead of set to an empty
// string, because an empty text is still a present text.
QJsonObject withField(QJsonObject object, const QString &field, const QString &value)
{
    if (value == absent)
        object.remove(field);
    else
        object.insert(field, value);
    return object;
}

// The sample configuration with one field of the "camera" permission (or of the "agent" preset,
// for fields named "preset.<field>") set; `noDefinition` drops that permission or preset.
QJsonObject configWith(const QString &field, const QString &value)
{
    QJsonObject config = PresetFixture::sampleConfig();
    // For "preset.summary" the record comes from "presets" and mid(7) cuts the prefix, leaving
    // "summary"; "why" is used unchanged on a permission.
    const bool ofPreset = field.startsWith(u"preset.");
    const QString list = ofPreset ? QStringLiteral("presets") : QStringLiteral("permissions");
    // Records are addressed by position: the sample must keep "agent" as its first preset and
    // "camera" as its second permission, or the rows would silently alter another record.
    const int index = ofPreset ? 0 : 1;
    QJsonArray records = config.value(list).toArray();
    // The marker for a missing definition drops the whole record, which is different from a record
    // that lacks one field.
    if (value == noDefinition)
        records.removeAt(index);
    else
        records[index] = withField(records.at(index).toObject(), field.mid(ofPreset ? 7 : 0), value);
    // toArray() returned a copy, so the changed list has to be put back into the config.
    config.insert(list, records);
    return config;
}

// Reverses the marker in expected and input columns. An empty string is passed on as a present
// text.
std::optional<QString> marked(const QString &text)
{
    return text == absent ? std::nullopt : std::optional<QString>(text);
}

// "field=text" entries become keys of the permission "camera" or, for "preset.field=text", the
// preset "agent".
QMap<QString, QString> tableEntries(const QStringList &entries)
{
    QMap<QString, QString> table;
    for (const QString &entry : entries) {
        // Splits at the first '=' and leaves later ones in the text. "title=T" gives the key
        // "permission.camera.title" with the value "T", and "preset.name=T" gives
        // "preset.agent.name".
        const QString field = entry.section(u'=', 0, 0);
        const QString key = field.startsWith(u"preset.") ? QStringLiteral("preset.agent.") + field.mid(7)
                                                         : QStringLiteral("permission.camera.") + field;
        table.insert(key, entry.section(u'=', 1));
    }
    return table;
}

// Reads the record through fromJson, so a key removed by withField() arrives as a missing field.
// The first record with the id wins, and an unknown id gives a default-constructed definition
// rather than a failure.
PermissionDefinition permissionFrom(const QJsonObject &config, const QString &id)
{
    for (const QJsonValue &value : config.value("permissions").toArray()) {
        if (value.toObject().value("id").toString() == id)
            return PermissionDefinition::fromJson(value, id);
    }
    return {};
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, so the two names must stay in step.
class tst_PermissionTexts : public QObject {
    Q_OBJECT
private slots:
    void userOverrideRule_data();
    void userOverrideRule();
    // Has no data slot because it loops over the languages itself.
    void userTitleStandsInEveryLanguage();
    void matrixSubtitle_data();
    void matrixSubtitle();
    void effectiveTexts_data();
    void effectiveTexts();
    void plainDerivedTexts_data();
    void plainDerivedTexts();
};

void tst_PermissionTexts::userOverrideRule_data()
{
    // Usually equal to the next column. They differ for derived texts: "shortTitle" is read while
    // "title" is the field being varied.
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QString>("field");          // the field whose built-in (B) and configured (C) values vary
    QTest::addColumn<QString>("builtIn");        // B, `absent`, or `noDefinition`
    QTest::addColumn<QString>("configured");     // C or `absent`
    // Entries in the form "field=text", written to the English table only.
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("expected");

    const QStringList none;
    // Required texts: a text that differs from the built-in one stands; otherwise the translation.
    QTest::newRow("title, no built-in, key") << "title" << "title" << noDefinition << "Cam" << QStringList{"title=T"} << "T";
    // With neither a built-in text to compare nor a key to look up, the configured text is all
    // that is left.
    QTest::newRow("title, no built-in, no key") << "title" << "title" << noDefinition << "Cam" << none << "Cam";
    QTest::newRow("title unchanged, key") << "title" << "title" << "Camera" << "Camera" << QStringList{"title=T"} << "T";
    // "My cam" differs from the built-in "Camera", so it counts as the user's own text and the
    // translation "T" is ignored.
    QTest::newRow("title changed, key") << "title" << "title" << "Camera" << "My cam" << QStringList{"title=T"} << "My cam";
    QTest::newRow("tip unchanged, no key") << "tip" << "tip" << "Tip" << "Tip" << none << "Tip";
    QTest::newRow("tip changed, key") << "tip" << "tip" << "Tip" << "Mine" << QStringList{"tip=T"} << "Mine";
    QTest::newRow("preset name changed") << "preset.name" << "preset.name" << "AI agent" << "Mine"
                                         << QStringList{"preset.name=T"} << "Mine";
    QTest::newRow("preset name unchanged") << "preset.name" << "preset.name" << "AI agent" << "AI agent"
                                           << QStringList{"preset.name=T"} << "T";

    // why, triggerHint, summary: a missing text may come from the tables, a removed one stays away.
    QTest::newRow("why, no built-in, C absent, key") << "why" << "why" << noDefinition << absent << QStringList{"why=T"} << "T";
    // Nothing supplies a text here, so the result is no value instead of an empty string.
    QTest::newRow("why, no built-in, C absent, no key") << "why" << "why" << noDefinition << absent << none << absent;
    // Without a built-in definition there is nothing the text could differ from, so "Mine" does
    // not count as an override and the translation wins. Compare "why changed" below, where the
    // built-in "Why" makes the same "Mine" stand.
    QTest::newRow("why, no built-in, C present, key") << "why" << "why" << noDefinition << "Mine" << QStringList{"why=T"} << "T";
    // The built-in definition has a text and the configuration does not. That difference is a
    // choice by the user, so the available "T" must not bring the text back.
    QTest::newRow("why removed by the user") << "why" << "why" << "Why" << absent << QStringList{"why=T"} << absent;
    QTest::newRow("why changed") << "why" << "why" << "Why" << "Mine" << QStringList{"why=T"} << "Mine";
    QTest::newRow("why unchanged, key") << "why" << "why" << "Why" << "Why" << QStringList{"why=T"} << "T";
    QTest::newRow("why unchanged, no key") << "why" << "why" << "Why" << "Why" << none << "Why";
    // Adding a text where the built-in definition has none is a difference too, so the translation
    // is ignored.
    QTest::newRow("why added by the user") << "why" << "why" << absent << "Mine" << QStringList{"why=T"} << "Mine";
    // Missing on both sides counts as unchanged, which lets the table supply a text that no
    // configuration contains.
    QTest::newRow("why absent in both, key") << "why" << "why" << absent << absent << QStringList{"why=T"} << "T";
    QTest::newRow("triggerHint absent in both, key") << "triggerHint" << "triggerHint" << absent << absent
                                                     << QStringList{"triggerHint=T"} << "T";
    QTest::newRow("summary removed by the user") << "preset.summary" << "preset.summary" << "S" << absent
                                                 << QStringList{"preset.summary=T"} << absent;
    QTest::newRow("summary, no built-in, key") << "preset.summary" << "preset.summary" << noDefinition << absent
                                               << QStringList{"preset.summary=T"} << "T";

    // triggerPrompt, systemNameNote: an absent text is never looked up.
    QTest::newRow("prompt, no built-in, C absent, key") << "triggerPrompt" << "triggerPrompt" << noDefinition << absent
                                                        << QStringList{"triggerPrompt=T"} << absent;
    // Once a text is present, this group behaves like the one above: with no definition to differ
    // from, the translation replaces "P".
    QTest::newRow("prompt, no built-in, C present, key") << "triggerPrompt" << "triggerPrompt" << noDefinition << "P"
                                                         << QStringList{"triggerPrompt=T"} << "T";
    QTest::newRow("prompt removed by the user") << "triggerPrompt" << "triggerPrompt" << "P" << absent
                                                << QStringList{"triggerPrompt=T"} << absent;
    // The counterpart of "why absent in both, key": the inputs have the same shape, but here the
    // missing text decides and "T" is not used.
    QTest::newRow("prompt absent in both, key") << "triggerPrompt" << "triggerPrompt" << absent << absent
                                                << QStringList{"triggerPrompt=T"} << absent;
    QTest::newRow("prompt added by the user") << "triggerPrompt" << "triggerPrompt" << absent << "Mine"
                                              << QStringList{"triggerPrompt=T"} << "Mine";
    QTest::newRow("prompt unchanged, key") << "triggerPrompt" << "triggerPrompt" << "P" << "P"
                                           << QStringList{"triggerPrompt=T"} << "T";
    QTest::newRow("prompt unchanged, no key") << "triggerPrompt" << "triggerPrompt" << "P" << "P" << none << "P";
    QTest::newRow("note changed") << "systemNameNote" << "systemNameNote" << "N" << "Mine"
                                  << QStringList{"systemNameNote=T"} << "Mine";
    QTest::newRow("note absent in both, key") << "systemNameNote" << "systemNameNote" << absent << absent
                                              << QStringList{"systemNameNote=T"} << absent;

    // Derived texts follow the rule of the field they derive from.
    QTest::newRow("short title of a changed title") << "shortTitle" << "title" << "Camera" << "My cam"
                                                    << QStringList{"shortTitle=S", "title=T"} << "My cam";
    // With the title unchanged, the short title's own key "S" goes before the title's "T". In the
    // row above, the changed title replaces both.
    QTest::newRow("short title unchanged") << "shortTitle" << "title" << "Camera" << "Camera"
                                           << QStringList{"shortTitle=S", "title=T"} << "S";
    // With no key of its own, the short title takes the localized title, hence "T" and not the
    // configured "Camera".
    QTest::newRow("short title falls back to title") << "shortTitle" << "title" << "Camera" << "Camera"
                                                     << QStringList{"title=T"} << "T";
    // The section name's own key is used without looking at whether the title was changed, unlike
    // the short title.
    QTest::newRow("section name ignores a changed title") << "settingsSectionName" << "title" << "Camera" << "My cam"
                                                          << QStringList{"settingsSectionName=Sec"} << "Sec";
    // Without that key it falls back to the localized title, where the override rule applies again
    // and "My cam" stands.
    QTest::newRow("section name falls back to title") << "settingsSectionName" << "title" << "Camera" << "My cam"
                                                      << none << "My cam";
    QTest::newRow("short note unchanged") << "systemNameShortNote" << "systemNameNote" << "N" << "N"
                                          << QStringList{"systemNameShortNote=Short", "systemNameNote=T"} << "Short";
    QTest::newRow("short note falls back to note") << "systemNameShortNote" << "systemNameNote" << "N" << "N"
                                                   << QStringList{"systemNameNote=T"} << "T";
    // A stored short note belongs to the built-in note. Once the note says something else, "Short"
    // would no longer match it, so the full "Mine" is shown.
    QTest::newRow("short note of a changed note is the whole note")
        << "systemNameShortNote" << "systemNameNote" << "N" << "Mine" << QStringList{"systemNameShortNote=Short"} << "Mine";
    // A short note needs a note to shorten: its key alone must not make one appear.
    QTest::newRow("short note of a removed note") << "systemNameShortNote" << "systemNameNote" << "N" << absent
                                                  << QStringList{"systemNameShortNote=Short"} << absent;
    QTest::newRow("short note, no built-in, no note") << "systemNameShortNote" << "systemNameNote" << noDefinition
                                                      << absent << QStringList{"systemNameShortNote=Short"} << absent;
}

void tst_PermissionTexts::userOverrideRule()
{
    QFETCH(QString, accessor);
    QFETCH(QString, field);
    QFETCH(QString, builtIn);
    QFETCH(QString, configured);
    QFETCH(QStringList, translations);
    QFETCH(QString, expected);

    // The fixture holds the built-in side of the comparison, that is the bundled config with the
    // value B and the English translations.
    PresetFixture fixture;
    fixture.writeBundledConfig(configWith(field, builtIn));
    fixture.writeStrings(AppLanguage::en, tableEntries(translations));
    // The same sample with the value C is the config in force. Both sides come from configWith(),
    // so they differ in the tested field alone, or in the whole record when there is no built-in
    // definition.
    const QJsonObject inForce = configWith(field, configured);
    const PermissionDefinition permission = permissionFrom(inForce, "camera");
    // The preset is built for permission rows as well, since the accessors take both; there it is
    // simply the unchanged sample preset.
    const Preset preset = Preset::fromJson(inForce.value("presets").toArray().at(0), "presets[0]");

    // std::nullopt asks for the current language. Comparing optionals keeps "no text" apart from
    // an empty text.
    QCOMPARE(accessors().value(accessor)(permission, preset, std::nullopt), marked(expected));
}

void tst_PermissionTexts::userTitleStandsInEveryLanguage()
{
    PresetFixture fixture;
    fixture.writeBundledConfig(PresetFixture::sampleConfig());
    // Title and short title are translated in every language, so the user's title has a rival each
    // time.
    for (AppLanguage language : AppLanguage::allCases())
        fixture.writeStrings(language, {{"permission.camera.title", "Kamera " + language.rawValue()},
                                        {"permission.camera.shortTitle", "Kam " + language.rawValue()}});
    PermissionDefinition userCamera = permissionFrom(PresetFixture::sampleConfig(), "camera");
    // Changed after parsing, so this title differs from the bundled one while the other fields
    // stay equal.
    userCamera.title = QStringLiteral("Webcam");
    for (AppLanguage language : AppLanguage::allCases()) {
        QCOMPARE(userCamera.localizedTitle(language), QStringLiteral("Webcam"));
        // No short title was configured, yet "Kam ..." must not appear, because it would shorten
        // the replaced title.
        QCOMPARE(userCamera.localizedShortTitle(language), QStringLiteral("Webcam"));
    }
    // Cross-check with an unchanged definition: the tables written above are really read, so the
    // checks before did not pass merely for lack of translations.
    const PermissionDefinition builtInCamera = permissionFrom(PresetFixture::sampleConfig(), "camera");
    QCOMPARE(builtInCamera.localizedShortTitle(AppLanguage::ja), QStringLiteral("Kam ja"));
}

void tst_PermissionTexts::matrixSubtitle_data()
{
    QTest::addColumn<QString>("language");           // empty: the current language (Japanese)
    QTest::addColumn<QString>("japaneseShortTitle");
    QTest::addColumn<QStringList>("subtitles");      // "<code>=<text>"
    QTest::addColumn<QString>("expected");

    // The Japanese short title differs from the English name, so that name becomes the subtitle
    // and "Sub ja" stays unused.
    QTest::newRow("Japanese title gets the English name") << "ja" << QString::fromUtf8("画面収録")
                                                          << QStringList{"ja=Sub ja"} << "Screen Recording";
    QTest::newRow("current language") << "" << QString::fromUtf8("画面収録") << QStringList{} << "Screen Recording";
    QTest::newRow("English uses the subtitle key") << "en" << QString::fromUtf8("画面収録")
                                                   << QStringList{"en=Screen & System Audio"} << "Screen & System Audio";
    // The fallback is the concise name "Screen Recording", not the configured title "Screen &
    // System Audio Recording".
    QTest::newRow("English without subtitle key") << "en" << QString::fromUtf8("画面収録") << QStringList{}
                                                  << "Screen Recording";
    // Here the title shown is already the English name apart from case. Repeating it below would
    // add nothing, so the subtitle key of the language is used.
    QTest::newRow("title equal to the English name, ignoring case") << "ja" << "screen recording"
                                                                    << QStringList{"ja=Sub ja"} << "Sub ja";
}

void tst_PermissionTexts::matrixSubtitle()
{
    QFETCH(QString, language);
    QFETCH(QString, japaneseShortTitle);
    QFETCH(QStringList, subtitles);
    QFETCH(QString, expected);

    PresetFixture fixture;
    QJsonObject config = PresetFixture::sampleConfig();
    QJsonArray permissions = config.value("permissions").toArray();
    // The record is added to the config that serves as both built-in and in force. Its title
    // therefore counts as unchanged, and the Japanese short title from the table can take effect.
    permissions.append(QJsonObject{{"id", "screenRecording"}, {"title", "Screen & System Audio Recording"},
                                   {"anchor", "Privacy_ScreenCapture"}, {"dragSupported", true}, {"tip", "Drag"}});
    config.insert("permissions", permissions);
    fixture.writeBundledConfig(config);
    // Collected per language first, so that the Japanese short title and a Japanese subtitle are
    // written together in one table.
    QMap<QString, QMap<QString, QString>> tables;
    tables["ja"].insert("permission.screenRecording.shortTitle", japaneseShortTitle);
    for (const QString &subtitle : subtitles)
        tables[subtitle.section(u'=', 0, 0)].insert("permission.screenRecording.subtitle", subtitle.section(u'=', 1));
    // The result of fromRawValue() is dereferenced unchecked, so the codes in the rows must be
    // ones AppLanguage knows.
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        fixture.writeStrings(*AppLanguage::fromRawValue(it.key()), it.value());
    // Needed by the row with an empty language, which passes std::nullopt and expects the Japanese
    // result.
    L10n::setCurrentLanguage(AppLanguage::ja);

    const PermissionDefinition screen = permissionFrom(config, "screenRecording");
    const auto requested = language.isEmpty() ? std::nullopt : AppLanguage::fromRawValue(language);
    QCOMPARE(screen.localizedMatrixSubtitle(requested), expected);
}

void tst_PermissionTexts::effectiveTexts_data()
{
    QTest::addColumn<QString>("triggerHint");
    QTest::addColumn<QString>("triggerPrompt");
    QTest::addColumn<QString>("expectedHint");
    QTest::addColumn<QString>("expectedPrompt");

    // Tabs, line breaks and the Unicode line separator U+2028 all count as blank, so the hint
    // gives way to the tip.
    QTest::newRow("blank hint gives the tip") << " \n\t \u2028" << "Open the camera." << "Tip text" << "Open the camera.";
    QTest::newRow("hint and prompt trimmed") << "  Start a call.\n" << "\n Say cheese. " << "Start a call." << "Say cheese.";
    // A missing hint is replaced by the tip just like a blank one. A prompt has no such
    // substitute, so a blank one becomes no value.
    QTest::newRow("absent hint, blank prompt") << absent << "  \n" << "Tip text" << absent;
}

void tst_PermissionTexts::effectiveTexts()
{
    QFETCH(QString, triggerHint);
    QFETCH(QString, triggerPrompt);
    QFETCH(QString, expectedHint);
    QFETCH(QString, expectedPrompt);

    PresetFixture fixture;   // no built-in definition and no keys: the localised texts are the configured ones
    // Initialised by position: the tip is the eighth value, followed by the hint and the prompt. A
    // change in the order of the fields has to be repeated here.
    PermissionDefinition permission{"custom", "Custom", std::nullopt, "", false, std::nullopt, std::nullopt,
                                    "Tip text", marked(triggerHint), marked(triggerPrompt), std::nullopt};
    // Plain and localized variants must agree, because nothing is translated for the id "custom".
    QCOMPARE(permission.effectiveTriggerHint(), expectedHint);
    QCOMPARE(permission.localizedEffectiveTriggerHint(), expectedHint);
    // The prompt is optional and goes through marked(), whereas the hint always yields a string
    // thanks to the tip.
    QCOMPARE(permission.effectiveTriggerPrompt(), marked(expectedPrompt));
    QCOMPARE(permission.localizedEffectiveTriggerPrompt(), marked(expectedPrompt));
}

void tst_PermissionTexts::plainDerivedTexts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("englishTitle");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("expectedConcise");
    QTest::addColumn<QString>("expectedSymbol");

    // The full English title is given, yet the shorter name is expected: for this id the concise
    // name goes before the title.
    QTest::newRow("screen recording") << "screenRecording" << "Screen & System Audio Recording" << "rectangle"
                                      << "Screen Recording" << "rectangle";
    // The name comes from the id alone, as there is no English title. The missing symbol gives the
    // default "lock.shield".
    QTest::newRow("system audio") << "audioCapture" << absent << absent << "System Audio" << "lock.shield";
    QTest::newRow("apple events") << "appleEvents" << absent << absent << "Apple Events" << "lock.shield";
    QTest::newRow("english title") << "camera" << "Camera" << absent << "Camera" << "lock.shield";
    // This id has no concise name and no English title, so the raw id is shown instead of an empty
    // text.
    QTest::newRow("id as last resort") << "bluetooth" << absent << absent << "bluetooth" << "lock.shield";
}

void tst_PermissionTexts::plainDerivedTexts()
{
    QFETCH(QString, id);
    QFETCH(QString, englishTitle);
    QFETCH(QString, symbol);
    QFETCH(QString, expectedConcise);
    QFETCH(QString, expectedSymbol);
    // Starts from an empty definition and sets the three fields the rows vary, without any bundled
    // config or translations.
    PermissionDefinition permission;
    permission.id = id;
    permission.englishTitle = marked(englishTitle);
    permission.symbol = marked(symbol);
    QCOMPARE(permission.conciseEnglishTitle(), expectedConcise);
    QCOMPARE(permission.symbolName(), expectedSymbol);
}

// Creates a main() with a QCoreApplication, so the test needs no display. The .moc include below
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_PermissionTexts)
#include "tst_PermissionTexts.moc"
