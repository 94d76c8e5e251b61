/*
 * Drives PresetStore against files that each test lays out through its own PresetFixture: a
 * built-in presets.json and, where needed, a user copy in the app support folder. The tests follow
 * a configuration from the search for its path, through strict JSON decoding, to the choice
 * between the user's copy and the built-in one, and the warning or error that comes with it. The
 * remaining tests cover the first copy into the user's folder and the cache behind
 * bundledPreset(). That cache lives as long as the process, so a test must set up its fixture and
 * files before its first call into the store.
 */
#include "L10n.h"
#include "PresetFixture.h"
#include "PresetStore.h"
#include "PresetStoreError.h"
#include "RegularFileReader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

using namespace velmora;

namespace {

// Each %@ takes the detail text, and the texts nest. A user copy without a tip first gives
// "Invalid configuration: permissions[1].tip: missing", and that whole sentence then fills the %@
// of the warning. The expected strings in the tests below are built from these exact words, so
// both must change together.
const QMap<QString, QString> englishErrorTexts{
    {"core.error.invalidConfig", "Invalid configuration: %@"},
    {"core.error.bundledConfigMissing", "No built-in configuration."},
    {"core.warning.invalidUserConfig", "Your copy was not used. %@"},
};

// Gives a valid configuration whose first preset has the given name, so that a test can tell by
// the name which file a result came from.
QJsonObject renamedPreset(const QString &name)
{
    QJsonObject config = PresetFixture::sampleConfig();
    QJsonArray presets = config.value("presets").toArray();
    // toArray() and toObject() return copies, so a change to first reaches config only when it is
    // stored back at each level: first into presets, then presets into config.
    QJsonObject first = presets.at(0).toObject();
    first.insert("name", name);
    presets[0] = first;
    config.insert("presets", presets);
    return config;
}

// Changes the built-in file in place, as an update under the running process would: the cache
// is left as it is.
bool rewriteBundledConfig(const PresetFixture &fixture, const QJsonObject &config)
{
    // The file closes when this object goes out of scope, which flushes the new text before the
    // caller's next read. The result is false when the file can't be opened or the write reports
    // an error.
    QFile file(fixture.bundledConfigPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(PresetFixture::encode(config)) >= 0;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. All of them share one process: the cache tests at the end expect "First"
// although earlier rows loaded "Built-in", so they rely on the cache being empty again under a new
// fixture.
class tst_PresetStore : public QObject {
    Q_OBJECT
private slots:
    void paths();
    void bundledConfigSearch_data();
    void bundledConfigSearch();
    void loadWithUserCopy_data();
    void loadWithUserCopy();
    void loadFailsForBuiltInFile_data();
    void loadFailsForBuiltInFile();
    void decodeIsStrictJson_data();
    void decodeIsStrictJson();
    void ensureUserConfigCopiesOnce();
    void ensureUserConfigWithoutBuiltInFile();
    void ensureUserConfigCannotCreateFolder();
    void bundledCacheIsFilledOnce();
    void firstLoadFillsTheBundledCache();
};

void tst_PresetStore::paths()
{
    // The fixture has to exist before the paths are asked for, because the store is expected to
    // answer with the fixture's folder.
    PresetFixture fixture;
    QCOMPARE(PresetStore::appSupportFolderName(), QStringLiteral("Velmora"));
    QCOMPARE(PresetStore::appSupportDirectory(), fixture.appSupportFolder());
    QCOMPARE(PresetStore::userConfigURL(), fixture.appSupportFolder() + "/presets.json");
    QVERIFY(!QFileInfo::exists(fixture.appSupportFolder()));   // reading the paths creates nothing
}

void tst_PresetStore::bundledConfigSearch_data()
{
    QTest::addColumn<bool>("inBundle");
    QTest::addColumn<bool>("besideExecutable");
    QTest::addColumn<QString>("expected");   // relative to the fixture's root; empty: none

    // Both files are present here, so the row fails if the search order is turned round. The next
    // row removes the bundle to show that the second place is really looked at.
    QTest::newRow("resource bundle first") << true << true << "Velmora_VelmoraCore.bundle/presets.json";
    QTest::newRow("main bundle's own resource") << false << true << "presets.json";
    QTest::newRow("none") << false << false << "";
}

void tst_PresetStore::bundledConfigSearch()
{
    QFETCH(bool, inBundle);
    QFETCH(bool, besideExecutable);
    QFETCH(QString, expected);
    PresetFixture fixture;
    const QByteArray document = PresetFixture::encode(PresetFixture::sampleConfig());
    if (inBundle)
        fixture.writeBundledConfig(document);
    // This file lies directly in the root folder, the second place searched. The fixture's own
    // writer is used for the place inside the resource bundle.
    if (besideExecutable) {
        QFile file(fixture.rootFolder() + "/presets.json");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
    }
    const auto found = PresetStore::bundledConfigURL();
    // A search without result becomes a null string, so that one comparison serves both outcomes.
    // For the second row the expected path is the root folder followed by "/presets.json".
    QCOMPARE(found.value_or(QString()), expected.isEmpty() ? QString() : fixture.rootFolder() + u'/' + expected);
}

void tst_PresetStore::loadWithUserCopy_data()
{
    QTest::addColumn<QString>("userCopy");        // "none", "directory", "pipe", "over-size" or the document's text
    QTest::addColumn<bool>("usingUserOverride");
    QTest::addColumn<QString>("expectedWarning"); // empty: none

    QTest::newRow("no user copy") << "none" << false << "";
    QTest::newRow("valid user copy") << QString::fromUtf8(PresetFixture::encode(renamedPreset("Mine"))) << true << "";
    // The document stops after the colon. The expected text stops before the offset, which is
    // enough because the test compares only the start of the warning.
    QTest::newRow("syntax error") << "{\"version\": " << false
                                  << "Your copy was not used. Invalid configuration: JSON syntax error at offset";
    // Takes the tip from the second permission, so the message has to name index 1. As with the
    // presets, each nested value is a copy and must be stored back into its parent.
    QJsonObject missingTip = PresetFixture::sampleConfig();
    QJsonArray permissions = missingTip.value("permissions").toArray();
    QJsonObject camera = permissions.at(1).toObject();
    camera.remove("tip");
    permissions[1] = camera;
    missingTip.insert("permissions", permissions);
    QTest::newRow("missing tip") << QString::fromUtf8(PresetFixture::encode(missingTip)) << false
                                 << "Your copy was not used. Invalid configuration: permissions[1].tip: missing";
    QTest::newRow("unreadable: a folder") << "directory" << false
                                          << "Your copy was not used. presets.json: not a regular file";
    // Opening a pipe for reading normally blocks until a writer appears, and no writer ever does
    // here. A store that opened it like a plain file would hang the test, not fail it.
    QTest::newRow("a named pipe is not waited on") << "pipe" << false
                                                   << "Your copy was not used. presets.json: not a regular file";
    QTest::newRow("an over-size file is not read whole") << "over-size" << false
                                                         << "Your copy was not used. presets.json: larger than";
}

void tst_PresetStore::loadWithUserCopy()
{
    QFETCH(QString, userCopy);
    QFETCH(bool, usingUserOverride);
    QFETCH(QString, expectedWarning);
    PresetFixture fixture;
    fixture.writeStrings(AppLanguage::en, englishErrorTexts);
    fixture.writeBundledConfig(renamedPreset("Built-in"));
    const QString userPath = PresetStore::userConfigURL();
    // These four words stand for a state of the file system. Any other value of userCopy is the
    // text of the file itself, even when it is broken JSON.
    const bool special = userCopy == u"none" || userCopy == u"directory" || userCopy == u"pipe" || userCopy == u"over-size";
    if (userCopy == u"directory") {
        // mkpath() creates a folder under the very name where the store looks for the file.
        QVERIFY(QDir().mkpath(userPath));
    } else if (userCopy == u"pipe") {
        // mkfifo() does not create missing parent folders, so the app support folder has to come
        // first.
        QVERIFY(QDir().mkpath(fixture.appSupportFolder()));
        QCOMPARE(::mkfifo(QFile::encodeName(userPath).constData(), 0600), 0);
    } else if (userCopy == u"over-size") {
        // The short text puts the file in place so that it can then be grown. The new size is one
        // byte above the reader's limit, the smallest size that must be refused.
        fixture.writeUserConfig("{");
        QFile file(userPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(RegularFileReader::defaultMaxBytes + 1));   // sparse
    } else if (!special) {
        fixture.writeUserConfig(userCopy.toUtf8());
    }

    const PresetStore::LoadResult result = PresetStore::load();
    // The flag, the path and the preset's name must agree on the file used. If the user's copy is
    // refused, loading still succeeds with "Built-in", and the reason appears only in the warning.
    QCOMPARE(result.usingUserOverride, usingUserOverride);
    QCOMPARE(result.sourceURL, usingUserOverride ? userPath : fixture.bundledConfigPath());
    QCOMPARE(result.config.presets.first().name, usingUserOverride ? QStringLiteral("Mine") : QStringLiteral("Built-in"));
    QCOMPARE(result.warning.has_value(), !expectedWarning.isEmpty());
    if (result.warning)
        QVERIFY2(result.warning->startsWith(expectedWarning), qPrintable(*result.warning));
    // The rows with a special file have no text to compare with.
    if (!special)   // the user's file is left as it is
        QCOMPARE(PresetFixture::readFile(userPath), userCopy.toUtf8());
}

void tst_PresetStore::loadFailsForBuiltInFile_data()
{
    // The kind travels through the table as an int, which Qt's meta-type system knows without any
    // declaration.
    QTest::addColumn<QString>("builtIn");   // "none", "directory" or the document's text
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expectedDescription");

    QTest::newRow("no built-in file") << "none" << int(PresetStoreError::Kind::bundledConfigMissing)
                                      << "No built-in configuration.";
    QTest::newRow("a folder is no built-in file") << "directory" << int(PresetStoreError::Kind::bundledConfigMissing)
                                                  << "No built-in configuration.";
    // This is well-formed JSON with a version, so it passes the syntax check and fails on the
    // content. The first thing reported as missing is the permissions list.
    QTest::newRow("invalid built-in file") << "{\"version\": 1}" << int(PresetStoreError::Kind::invalidConfig)
                                           << "Invalid configuration: permissions: missing";
}

void tst_PresetStore::loadFailsForBuiltInFile()
{
    QFETCH(QString, builtIn);
    QFETCH(int, kind);
    QFETCH(QString, expectedDescription);
    PresetFixture fixture;
    fixture.writeStrings(AppLanguage::en, englishErrorTexts);
    if (builtIn == u"directory")
        QVERIFY(QDir().mkpath(fixture.bundledConfigPath()));
    else if (builtIn != u"none")
        fixture.writeBundledConfig(builtIn.toUtf8());
    // This copy is valid, so load() would succeed if it fell back on it. The errors expected below
    // show that a broken built-in file is not hidden by a good user copy.
    fixture.writeUserConfig(PresetFixture::encode(PresetFixture::sampleConfig()));   // never consulted

    // The unary plus turns each lambda into a plain function pointer. Two lambdas have two
    // different types, and the braced list needs a single one.
    for (const auto &operation : {+[] { PresetStore::load(); }, +[] { PresetStore::loadBundled(); }}) {
        try {
            operation();
            QFAIL("loading succeeded");
        } catch (const PresetStoreError &error) {
            QCOMPARE(int(error.kind()), kind);
            QCOMPARE(error.description(), expectedDescription);
        }
    }
    // Unlike the two loading calls, the lookup of one preset does not throw when the built-in file
    // is missing or invalid. It returns no value.
    QCOMPARE(PresetStore::bundledPreset("agent"), std::nullopt);
}

// Each row puts its raw JSON text in place of one value of a valid configuration: the "version"
// number or the first preset's name. Syntax is RFC 8259's; "version" is any integer of 64 bits.
void tst_PresetStore::decodeIsStrictJson_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("accepted");

    auto row = [](const char *name, const char *field, const QByteArray &json, bool accepted) {
        QTest::newRow(name) << QString::fromLatin1(field) << json << accepted;
    };
    row("plain string", "name", "\"Mine\"", true);
    row("escapes", "name", R"("tab\tline\nquote\"slash\/u\u00e9\ud83d\ude00")", true);
    row("raw U+2028 and non-ASCII", "name", "\"a\xe2\x80\xa8\xc3\xa9\"", true);
    row("raw line break in a string", "name", "\"two\nlines\"", false);
    row("raw tab in a string", "name", "\"a\tb\"", false);
    // The length is given because the constructor would otherwise stop at the NUL. The five bytes
    // are the two quotes, a, NUL and b.
    row("raw NUL in a string", "name", QByteArray("\"a\0b\"", 5), false);
    row("unknown escape", "name", R"("\x41")", false);
    row("short unicode escape", "name", R"("\u00e")", false);
    row("single quotes", "name", "'Mine'", false);
    // C0 AF would be a two-byte form of "/", which UTF-8 allows only as the single byte 2F. In the
    // next row ED A0 80 would stand for the surrogate U+D800, and in the one after it E2 80 lacks
    // its third byte.
    row("overlong UTF-8", "name", "\"\xc0\xaf\"", false);
    row("UTF-8 surrogate", "name", "\"\xed\xa0\x80\"", false);
    row("cut-off UTF-8", "name", "\"\xe2\x80\"", false);

    row("integer", "version", "7", true);
    row("negative zero", "version", "-0", true);
    // What counts is the value, not the spelling: 1.0 is the integer 1 and 1E+2 is 100, while 1.5
    // further down has no integer value and is refused.
    row("fraction of zero", "version", "1.0", true);
    row("exponent", "version", "1E+2", true);
    row("above 32 bits", "version", "4294967296", true);
    row("largest 64-bit", "version", "9223372036854775807", true);
    row("smallest 64-bit", "version", "-9223372036854775808", true);
    // This is 2 to the power of 64. It must be refused, not wrapped round to 0 or rounded to the
    // nearest value that fits.
    row("beyond 64 bits", "version", "18446744073709551616", false);
    row("a fraction", "version", "1.5", false);
    row("point without digits", "version", "1.", false);
    row("no digit before the point", "version", ".5", false);
    row("leading zero", "version", "01", false);
    row("plus sign", "version", "+1", false);
    row("lone minus", "version", "-", false);
    row("exponent without digits", "version", "1e", false);
    row("hex", "version", "0x10", false);
    row("NaN", "version", "NaN", false);
    row("Infinity", "version", "Infinity", false);

    row("trailing comma", "version", "1,", false);
    // The brace in the row closes the whole document, so "x{" and the template's own closing brace
    // come after its end.
    row("text after the document", "version", "1}x{", false);
    row("comment", "version", "1 /* one */", false);
    row("white space of every kind", "version", " \t\r\n1 \t\r\n", true);
    row("long runs of spaces", "version", "\n                   1                 \n        ", true);
    // The blanks must separate the two numbers. A decoder that dropped them without looking would
    // read 12 and accept the document.
    row("two values apart by a long run of spaces", "version", "1                 2", false);
    row("a comment after a long run of spaces", "version", "1        \t         /", false);
}

void tst_PresetStore::decodeIsStrictJson()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, json);
    QFETCH(bool, accepted);
    PresetFixture fixture;
    fixture.writeStrings(AppLanguage::en, englishErrorTexts);
    // Invalid JSON can't be put into a QJsonObject, so markers are encoded first and then replaced
    // in the bytes. The quotes are replaced with them: for the row "1." the text "@@version@@"
    // with its quotes becomes a bare 1. in the document.
    QJsonObject config = renamedPreset("@@name@@");
    config.insert("version", "@@version@@");
    QByteArray document = PresetFixture::encode(config);
    // Without this check a marker that the encoder wrote differently would stay in place, and the
    // rows would test a document other than the one they describe.
    QVERIFY(document.contains("\"@@name@@\"") && document.contains("\"@@version@@\""));
    // The field that is not under test gets a valid value, so a refusal can come only from the
    // row's own text.
    document.replace("\"@@name@@\"", field == u"name" ? json : QByteArray("\"Mine\""));
    document.replace("\"@@version@@\"", field == u"version" ? json : QByteArray("1"));

    std::optional<PresetConfig> decoded;
    try {
        decoded = PresetStore::decode(document);
    } catch (const PresetStoreError &error) {
        // An error is the right outcome for a row that is not accepted. For an accepted row the
        // check fails and shows the decoder's message.
        QVERIFY2(!accepted, qPrintable(error.description()));
        QCOMPARE(error.kind(), PresetStoreError::Kind::invalidConfig);
        return;
    }
    QVERIFY2(accepted, "decoded");
    // Qt's own parser supplies the expected number. The brackets are there because fromJson()
    // takes an array or an object at the top, so 1E+2 is read as [1E+2] and gives 100. Rows for
    // the name are checked for acceptance only.
    if (field == u"version")
        QCOMPARE(decoded->version, QJsonDocument::fromJson("[" + json + "]").array().first().toInteger());
}

void tst_PresetStore::ensureUserConfigCopiesOnce()
{
    PresetFixture fixture;
    const QByteArray builtIn = "{ \"version\": 7 }\n";   // copied byte for byte, valid or not
    fixture.writeBundledConfig(builtIn);

    // The first call has to create the folder as well as the file, since nothing has been written
    // for the user yet.
    const QString url = PresetStore::ensureUserConfig();
    QCOMPARE(url, PresetStore::userConfigURL());
    QCOMPARE(PresetFixture::readFile(url), builtIn);
    QVERIFY(QFileInfo(url).isWritable());

    // The second call finds a file that is no valid configuration. It must return the same path
    // and leave the text alone, or the user's edits would be lost.
    fixture.writeUserConfig("broken by the user");
    QCOMPARE(PresetStore::ensureUserConfig(), url);
    QCOMPARE(PresetFixture::readFile(url), QByteArray("broken by the user"));
}

void tst_PresetStore::ensureUserConfigWithoutBuiltInFile()
{
    PresetFixture fixture;
    fixture.writeStrings(AppLanguage::en, englishErrorTexts);
    try {
        PresetStore::ensureUserConfig();
        QFAIL("no error");
    } catch (const PresetStoreError &error) {
        QCOMPARE(error.kind(), PresetStoreError::Kind::bundledConfigMissing);
        QCOMPARE(error.description(), QStringLiteral("No built-in configuration."));
    }
    // The folder is made even though there is nothing to copy, but no empty presets.json may stay
    // behind, since a later load would take it for the user's copy.
    QVERIFY(QFileInfo(fixture.appSupportFolder()).isDir());
    QVERIFY(!QFileInfo::exists(PresetStore::userConfigURL()));
}

void tst_PresetStore::ensureUserConfigCannotCreateFolder()
{
    PresetFixture fixture;
    fixture.writeBundledConfig(PresetFixture::sampleConfig());
    // Creates the parents only and leaves the last name free, so that a regular file can take the
    // place of the folder.
    QDir().mkpath(QFileInfo(fixture.appSupportFolder()).absolutePath());
    QFile blocker(fixture.appSupportFolder());   // a regular file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY_THROWS_EXCEPTION(CoreError, PresetStore::ensureUserConfig());
    // The file in the way must survive. The call may fail, but it may not delete or replace what
    // it finds there.
    QVERIFY(QFileInfo(fixture.appSupportFolder()).isFile());
}

void tst_PresetStore::bundledCacheIsFilledOnce()
{
    PresetFixture fixture;
    fixture.writeBundledConfig(renamedPreset("First"));

    QList<QThread *> threads;
    // The list has its full size before a thread starts, and each thread writes only its own
    // element. Copying or resizing the list while they run would break this.
    QList<QString> seen(8);
    for (int i = 0; i < seen.size(); ++i) {
        threads.append(QThread::create([&seen, i] { seen[i] = PresetStore::bundledPreset("agent").value().name; }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        // A QThread must have finished before it is deleted, and the threads from create() belong
        // to the caller. Waiting also ensures that the names are written before they are compared.
        thread->wait();
        delete thread;
    }
    QCOMPARE(seen, QList<QString>(8, QStringLiteral("First")));

    // Edits to the built-in file are not seen while the process runs; load() always reads afresh.
    QVERIFY(rewriteBundledConfig(fixture, renamedPreset("Second")));
    // The file now says "Second", so "First" can come only from the cache, while load() on the
    // next line shows that the file was really changed.
    QCOMPARE(PresetStore::bundledPreset("agent")->name, QStringLiteral("First"));
    QCOMPARE(PresetStore::load().config.presets.first().name, QStringLiteral("Second"));
    QCOMPARE(PresetStore::bundledPreset("nothing"), std::nullopt);
}

// The built-in file is decoded once at start: the texts' lookups find what load() read first.
void tst_PresetStore::firstLoadFillsTheBundledCache()
{
    PresetFixture fixture;
    fixture.writeBundledConfig(renamedPreset("First"));
    QCOMPARE(PresetStore::load().config.presets.first().name, QStringLiteral("First"));

    // The file changes before bundledPreset() is called for the first time. If load() had not
    // filled the cache, the lookup would read the file now and return "Second".
    QVERIFY(rewriteBundledConfig(fixture, renamedPreset("Second")));
    QCOMPARE(PresetStore::bundledPreset("agent")->name, QStringLiteral("First"));
    QCOMPARE(PresetStore::load().config.presets.first().name, QStringLiteral("Second"));
    // The second load() read "Second" but must not replace what the first one stored.
    QCOMPARE(PresetStore::bundledPreset("agent")->name, QStringLiteral("First"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_PresetStore)
#include "tst_PresetStore.moc"
