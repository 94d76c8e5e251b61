/*
 * Tests reading and writing the preset configuration as JSON, and the lookups on the decoded
 * config. Invalid and lenient documents are made by changing one or two places in a shared sample,
 * so each row shows just its deviation. Rejected documents are judged by the start of the error
 * detail, which gives the path of the bad value; accepted ones by the JSON the decoded config
 * writes back. The lookup tests skip decoding and fill the config structures directly.
 */
#include "PresetConfig.h"
#include "PresetFixture.h"
#include "PresetStore.h"
#include "PresetStoreError.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;

namespace {

// `root` with the value at `path` ("permissions/1/tip") replaced; an undefined value removes the key.
QJsonValue replaced(const QJsonValue &root, QStringList path, const QJsonValue &value)
{
    // End of the recursion: the new value is handed to the caller, which stores it in its own
    // copy. For "permissions/1/tip" the result passes back through the object at index 1, the
    // array and the root.
    if (path.isEmpty())
        return value;
    const QString step = path.takeFirst();
    if (root.isArray()) {
        QJsonArray array = root.toArray();
        // The index must exist in the array. A step that is no number would become 0.
        const int index = step.toInt();
        array[index] = replaced(array.at(index), path, value);
        return array;
    }
    QJsonObject object = root.toObject();
    // Qt's JSON values are copies, so each level has to store the changed child and return itself.
    // A missing key reads as undefined and becomes an empty object if the path goes on, so new
    // keys can be added as well.
    const QJsonValue child = replaced(object.value(step), path, value);
    // An undefined value arriving from below means "remove the key", which is how rows make a
    // field missing.
    if (child.isUndefined())
        object.remove(step);
    else
        object.insert(step, child);
    return object;
}

// Steps are separated by '/', array positions being written as numbers, as in
// "presets/1/includeInfoPlistFindings".
QJsonObject sampleWith(const QString &path, const QJsonValue &value)
{
    return replaced(PresetFixture::sampleConfig(), path.split(u'/'), value).toObject();
}

QByteArray documentWith(const QString &path, const QJsonValue &value)
{
    return PresetFixture::encode(sampleWith(path, value));
}

// The smallest useful definition: the required fields are filled or empty and the optional ones
// are left absent, which encodingRoundTrips() relies on. Values are given in field order.
PermissionDefinition definition(const QString &id, const QString &title)
{
    return PermissionDefinition{id, title, std::nullopt, QString(), false, std::nullopt,
                                std::nullopt, QStringLiteral("tip"), std::nullopt, std::nullopt, std::nullopt};
}

// The id doubles as the name, and the list of permissions is empty.
Preset preset(const QString &id)
{
    return Preset{id, id, std::nullopt, false, {}};
}

} // namespace

// The slots ending in _data supply the rows for the tests of the same name; encodingRoundTrips()
// has no table.
class tst_PresetConfig : public QObject {
    Q_OBJECT
private slots:
    void decodeRejectsInvalidDocuments_data();
    void decodeRejectsInvalidDocuments();
    void decodeAcceptsLenientForms_data();
    void decodeAcceptsLenientForms();
    void encodingRoundTrips();
    void permissionLookup_data();
    void permissionLookup();
    void defaultPreset_data();
    void defaultPreset();
    void knownAppHintMatches_data();
    void knownAppHintMatches();
};

void tst_PresetConfig::decodeRejectsInvalidDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    // Only the beginning of the detail, so a row can leave out variable parts such as the offset
    // of a syntax error.
    QTest::addColumn<QString>("expectedDetail");

    // Makes replaced() drop the key. This is different from JSON null, which has its own rows and
    // message.
    const QJsonValue removed(QJsonValue::Undefined);
    QTest::newRow("syntax error") << QByteArray("{\"version\": 1,") << "JSON syntax error at offset";
    QTest::newRow("root is no object") << QByteArray("[1, 2]") << "document: expected an object";
    QTest::newRow("missing version") << documentWith("version", removed) << "version: missing";
    QTest::newRow("version as string") << documentWith("version", "1") << "version: expected a number";
    // A fraction of .5 is refused, while 1.0 is accepted as an integer in the lenient rows.
    QTest::newRow("version with a fraction") << documentWith("version", 1.5) << "version: expected an integer";
    QTest::newRow("null in a required root field") << documentWith("presets", QJsonValue::Null)
                                                   << "presets: null in a required field";
    QTest::newRow("wrong type at root") << documentWith("aiCommonPermissionIDs", "accessibility")
                                        << "aiCommonPermissionIDs: expected an array, found a string";
    // Positions in the detail count from zero: the 3 is the second element, hence [1].
    QTest::newRow("number in an array of strings") << documentWith("aiCommonPermissionIDs", QJsonArray{"camera", 3})
                                                   << "aiCommonPermissionIDs[1]: expected a string, found a number";
    // Members of an object are joined with a dot, unlike array elements, which get brackets.
    QTest::newRow("mapping value no string") << documentWith("infoPlistMappings/NSCameraUsageDescription", true)
                                             << "infoPlistMappings.NSCameraUsageDescription: expected a string";
    QTest::newRow("permission without tip") << documentWith("permissions/1/tip", removed) << "permissions[1].tip: missing";
    QTest::newRow("null permission title") << documentWith("permissions/0/title", QJsonValue::Null)
                                           << "permissions[0].title: null in a required field";
    // Numbers are not converted to Booleans, so 1 does not pass for true.
    QTest::newRow("dragSupported written as 1") << documentWith("permissions/0/dragSupported", 1)
                                                << "permissions[0].dragSupported: expected a Boolean, found a number";
    // Optional means the field may be missing or null; a present value must still have the right
    // type.
    QTest::newRow("optional text of wrong type") << documentWith("permissions/0/why", 5)
                                                 << "permissions[0].why: expected a string";
    QTest::newRow("permission no object") << documentWith("permissions/1", "camera")
                                          << "permissions[1]: expected an object";
    QTest::newRow("preset flag missing") << documentWith("presets/1/includeInfoPlistFindings", removed)
                                         << "presets[1].includeInfoPlistFindings: missing";
    QTest::newRow("preset ids with a number") << documentWith("presets/0/permissionIDs", QJsonArray{"camera", false})
                                              << "presets[0].permissionIDs[1]: expected a string";
    QTest::newRow("hint pattern no string") << documentWith("knownApps/0/namePatterns", QJsonArray{1})
                                            << "knownApps[0].namePatterns[0]: expected a string";
    // The sample's agentPatterns needs both lists: with one removed, the object is refused rather
    // than filled with an empty list.
    QTest::newRow("agentPatterns with only namePatterns") << documentWith("agentPatterns/bundleIDPatterns", removed)
                                                          << "agentPatterns.bundleIDPatterns: missing";
    QTest::newRow("agentPatterns no object") << documentWith("agentPatterns", QJsonArray{})
                                             << "agentPatterns: expected an object";
}

void tst_PresetConfig::decodeRejectsInvalidDocuments()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, expectedDetail);
    // Returning normally is the failure here. Only PresetStoreError is caught, so another
    // exception type would not count as a proper rejection.
    try {
        PresetStore::decode(document);
        QFAIL("the document was accepted");
    } catch (const PresetStoreError &error) {
        QCOMPARE(error.kind(), PresetStoreError::Kind::invalidConfig);
        // The actual detail is passed as the message, so a failing row shows what was reported.
        QVERIFY2(error.detail().startsWith(expectedDetail), qPrintable(error.detail()));
        QCOMPARE(error.domain(), PresetStoreError::errorDomain);
    }
}

void tst_PresetConfig::decodeAcceptsLenientForms_data()
{
    QTest::addColumn<QByteArray>("document");
    // What the decoded config must write back, which shows whether an input was dropped, kept or
    // normalised.
    QTest::addColumn<QJsonObject>("expected");

    const QJsonValue removed(QJsonValue::Undefined);
    // One unknown key at the root and one inside a permission. Neither causes an error, and
    // neither survives in the output.
    QTest::newRow("unknown keys anywhere")
        << PresetFixture::encode(replaced(sampleWith("comment", "x"), {"permissions", "0", "extra"}, QJsonArray{1})
                                     .toObject())
        << PresetFixture::sampleConfig();
    // Null in an optional field equals a missing one, so the key is gone after writing instead of
    // returning as null.
    QTest::newRow("knownApps null") << documentWith("knownApps", QJsonValue::Null) << sampleWith("knownApps", removed);
    QTest::newRow("optional text null") << documentWith("permissions/0/why", QJsonValue::Null)
                                        << sampleWith("permissions/0/why", removed);
    // A QJsonValue of 1.0 is written as 1, so the fraction has to be put into the encoded text by
    // hand.
    QByteArray versionWithFraction = PresetFixture::encode(PresetFixture::sampleConfig());
    versionWithFraction.replace("\"version\": 1\n", "\"version\": 1.0\n");
    // The replacement relies on the exact spacing and line break after the version. If the
    // encoder's layout changed, nothing would be replaced and the row would test the plain sample;
    // this check catches that.
    QVERIFY(versionWithFraction.contains("1.0"));
    QTest::newRow("version written as 1.0") << versionWithFraction << PresetFixture::sampleConfig();
    // Empty is not missing: the empty anchor and the empty list of presets are accepted and
    // written back as they are.
    QTest::newRow("empty anchor and lists")
        << PresetFixture::encode(replaced(sampleWith("permissions/0/anchor", ""), {"presets"}, QJsonArray{}).toObject())
        << replaced(sampleWith("permissions/0/anchor", ""), {"presets"}, QJsonArray{}).toObject();
}

void tst_PresetConfig::decodeAcceptsLenientForms()
{
    QFETCH(QByteArray, document);
    QFETCH(QJsonObject, expected);
    // Comparing JSON rather than config objects also reveals keys that were wrongly kept or added.
    QCOMPARE(PresetStore::decode(document).toJson(), expected);
}

void tst_PresetConfig::encodingRoundTrips()
{
    // Checked both ways: JSON to config and back gives the same JSON, and config to JSON and back
    // gives an equal config.
    const PresetConfig config = PresetStore::decode(PresetFixture::encode(PresetFixture::sampleConfig()));
    QCOMPARE(config.toJson(), PresetFixture::sampleConfig());
    QCOMPARE(PresetStore::decode(PresetFixture::encode(config.toJson())), config);

    // Absent optional fields are left out, required ones always written.
    QCOMPARE(definition("bare", "Bare").toJson().keys(), (QStringList{"anchor", "dragSupported", "id", "tip", "title"}));
    // A hint with nothing set writes no keys at all, so its absent lists do not turn into empty
    // arrays.
    QCOMPARE(KnownAppHint().toJson(), QJsonObject());
}

void tst_PresetConfig::permissionLookup_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expectedTitle");   // empty: none

    QTest::newRow("first of two with one id") << "camera" << "First camera";
    // Ids are compared with regard to case, so "Camera" does not find "camera".
    QTest::newRow("other case gives none") << "Camera" << "";
    QTest::newRow("unknown id") << "microphone" << "";
}

void tst_PresetConfig::permissionLookup()
{
    QFETCH(QString, id);
    QFETCH(QString, expectedTitle);
    PresetConfig config;
    // Two definitions share the id "camera" but differ in title, which tells which one was
    // returned.
    config.permissions = {definition("accessibility", "Accessibility"), definition("camera", "First camera"),
                          definition("camera", "Second camera")};
    const auto found = config.permission(id);
    // A null QString equals an empty one in Qt, so a failed lookup matches the rows that expect
    // "".
    QCOMPARE(found ? found->title : QString(), expectedTitle);
}

void tst_PresetConfig::defaultPreset_data()
{
    QTest::addColumn<QStringList>("presetIDs");
    QTest::addColumn<QString>("defaultPresetID");   // empty: absent
    QTest::addColumn<QString>("expected");          // empty: none

    // Names are "id@position". The ids a, b, b become a@0, b@1 and b@2, and "b@1" shows that the
    // first match was taken.
    QTest::newRow("named preset, first of two") << QStringList{"a", "b", "b"} << "b" << "b@1";
    // An id that matches nothing is treated like an absent one: the first preset is used instead
    // of none.
    QTest::newRow("unknown id falls back to first") << QStringList{"a", "b"} << "z" << "a@0";
    QTest::newRow("absent id gives first") << QStringList{"a", "b"} << "" << "a@0";
    QTest::newRow("no presets") << QStringList{} << "a" << "";
}

void tst_PresetConfig::defaultPreset()
{
    QFETCH(QStringList, presetIDs);
    QFETCH(QString, defaultPresetID);
    QFETCH(QString, expected);
    PresetConfig config;
    for (const QString &id : presetIDs) {
        config.presets.append(preset(id));
        // Evaluated after the append, so size() - 1 is the position of the preset just added.
        config.presets.last().name = id + u'@' + QString::number(config.presets.size() - 1);
    }
    // Left unset for an empty column, so that the row tests an absent id rather than an empty one.
    if (!defaultPresetID.isEmpty())
        config.defaultPresetID = defaultPresetID;
    const auto found = config.defaultPreset();
    QCOMPARE(found ? found->name : QString(), expected);
}

void tst_PresetConfig::knownAppHintMatches_data()
{
    // QVariant columns keep three cases apart: an invalid variant for absent, an empty list or
    // string, and a filled one.
    QTest::addColumn<QVariant>("bundleIDPatterns");   // invalid: absent
    QTest::addColumn<QVariant>("namePatterns");
    QTest::addColumn<QVariant>("bundleID");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<bool>("expected");

    const QVariant absent;
    const QVariant ids = QStringList{"com.other.*", "com.example.*"};
    const QVariant names = QStringList{"*Agent*"};
    // The first pattern fails and the second matches; one match in the list is enough.
    QTest::newRow("second bundle pattern") << ids << absent << QVariant("com.example.app") << "Tool" << true;
    // A bundle id that matches nothing does not rule the app out, as the name patterns are still
    // tried.
    QTest::newRow("bundle mismatch, name matches") << ids << names << QVariant("org.x") << "My agent" << true;
    // "*" would match even an empty string, so the expected false shows that an empty bundle id is
    // not tested at all. "Tool" does not match "*Agent*" either.
    QTest::newRow("empty bundle id skips bundle patterns") << QVariant(QStringList{"*"}) << names << QVariant("")
                                                           << "Tool" << false;
    QTest::newRow("empty bundle id, name tested") << ids << names << QVariant("") << "Agent" << true;
    // The app name would fit "com.example.*", but bundle patterns are not applied to names.
    QTest::newRow("no bundle id") << ids << absent << absent << "com.example.app" << false;
    QTest::newRow("both lists absent") << absent << absent << QVariant("com.example.app") << "Agent" << false;
    // Empty lists match nothing, the same outcome as absent lists, rather than letting everything
    // through.
    QTest::newRow("both lists empty") << QVariant(QStringList{}) << QVariant(QStringList{}) << QVariant("a") << "a"
                                      << false;
}

void tst_PresetConfig::knownAppHintMatches()
{
    QFETCH(QVariant, bundleIDPatterns);
    QFETCH(QVariant, namePatterns);
    QFETCH(QVariant, bundleID);
    QFETCH(QString, appName);
    QFETCH(bool, expected);
    KnownAppHint hint;
    if (bundleIDPatterns.isValid())
        hint.bundleIDPatterns = bundleIDPatterns.toStringList();
    if (namePatterns.isValid())
        hint.namePatterns = namePatterns.toStringList();
    // Turns an invalid variant into std::nullopt, while an empty string stays a present but empty
    // bundle id.
    const std::optional<QString> id = bundleID.isValid() ? std::optional<QString>(bundleID.toString()) : std::nullopt;
    QCOMPARE(hint.matches(id, appName), expected);
}

QTEST_GUILESS_MAIN(tst_PresetConfig)
#include "tst_PresetConfig.moc"
