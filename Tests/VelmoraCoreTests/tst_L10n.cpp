/*
 * Checks how L10n finds its text tables, picks a language and falls back when a key is absent.
 * Before each test, init builds a new program folder with small tables and resets L10n to it,
 * because L10n keeps its folder, tables and current language in state shared by the whole process.
 * The lookups show the order of search: the requested language, then English, then zh-Hans, and at
 * last the key itself. Other tests cover the language chosen at start-up, odd things in place of
 * the settings file, the search for the resource bundle and lookups from several threads.
 */
#include "BinaryPropertyListFixture.h"
#include "L10n.h"
#include "LanguagePreference.h"
#include "UserDefaults.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

using namespace velmora;

using OptionalText = std::optional<QString>;
// QFETCH and addColumn carry their values in a QVariant, which needs these types to be declared as
// metatypes.
Q_DECLARE_METATYPE(velmora::AppLanguage)
Q_DECLARE_METATYPE(OptionalText)

namespace {

// This has to be the very name L10n searches for, since the fixture, the search test and the check
// of the real bundle all build their paths from it.
const QString bundleName = QStringLiteral("Velmora_VelmoraCore.bundle");

// Creates the missing parent folders too. A failure ends the whole run through qFatal, as it can
// strike inside the fixture's constructor, and without the file later lookups would fail for a
// misleading reason.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

QByteArray binaryStrings(const QList<std::pair<const char *, const char *>> &entries)
{
    // The dictionary takes ownership of each string node set into it, so the nodes are not freed
    // one by one.
    plist_t root = plist_new_dict();
    for (const auto &[key, value] : entries)
        plist_dict_set_item(root, key, plist_new_string(value));
    return testing::takeAsBinaryPropertyList(root);
}

// A program folder laid out as the build stages it, with tables in every form the search accepts.
struct FixtureProgram {
    // Deletes everything on disk when the fixture goes, so no path from one fixture may be used
    // after init has replaced it.
    QTemporaryDir folder;

    QString bundle() const { return folder.filePath(bundleName); }
    QString table(const QString &base, const QString &code) const
    {
        return base + u'/' + code + QStringLiteral(".lproj/Localizable.strings");
    }

    FixtureProgram()
    {
        // The zh-Hans text for "empty" must never be returned for ja or en: the English table
        // comes first and its empty text already counts as an answer.
        writeFile(table(bundle(), "zh-Hans"), QString::fromUtf8(
            "/* zh-Hans */\n\"only.zh\" = \"仅中文\";\n\"both\" = \"中文\";\n\"empty\" = \"不应出现\";\n").toUtf8());
        // Besides plain texts this table has a format string and two values that are no strings, a
        // dictionary and a list, which must be dropped without spoiling the rest.
        writeFile(table(bundle(), "en"),
                  "\"only.en\" = \"English only\";\n\"both\" = \"Both\";\n\"empty\" = \"\";\n"
                  "\"count\" = \"%d files, %.1f MB\";\n\"nested\" = { a = b; };\n\"list\" = (x);\n");
        // Japanese has this one key only, so a lookup of any other key in ja exercises the
        // fallback.
        writeFile(table(bundle(), "ja"), QString::fromUtf8("\"both\" = \"両方\";\n").toUtf8());
        writeFile(table(bundle(), "zh-Hant"), binaryStrings({{"both", "兩者"}}));
        // Spanish: a table whose root is a list is skipped for the next candidate.
        writeFile(table(bundle(), "es"), "( \"es.key\", \"no\" )");
        writeFile(table(bundle() + "/Contents/Resources", "es"), "\"es.key\" = \"Hola\";");
        // Korean: only numbers in the bundle; the program folder's own table answers.
        writeFile(table(bundle(), "ko"),
                  "<?xml version=\"1.0\"?><plist><dict><key>ko.key</key><integer>1</integer></dict></plist>");
        writeFile(table(folder.path(), "ko"), QString::fromUtf8("\"ko.key\" = \"한국어\";").toUtf8());
    }
};

} // namespace

class TestL10n : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void lookup_data();
    void lookup();
    void formattedLookupUsesRequestedLocale();
    void absentLanguageMeansCurrent();
    void tablesKeepOnlyStrings();
    void unreadableLanguageGetsEmptyTable();
    void startUpLanguage_data();
    void startUpLanguage();
    void oddUserDefaultsFile_data();
    void oddUserDefaultsFile();
    void resourceBundleSearch();
    void realBundleBesideTheExecutable();
    void concurrentLookups();

private:
    // Replaced by init before each test function and each data row, while the settings folder
    // below lasts for the whole class.
    std::unique_ptr<FixtureProgram> m_program;
    QTemporaryDir m_settings;
};

// The order matters. The configuration folder is redirected before UserDefaults is asked for its
// path, old settings are cleared before L10n works out a language, and the new program folder
// exists before its path is handed over. With nothing stored, "en-US" makes English the current
// language.
void TestL10n::init()
{
    qputenv("XDG_CONFIG_HOME", m_settings.path().toUtf8());
    QFile::remove(UserDefaults::filePath());
    UserDefaults::standard()->clear();
    m_program = std::make_unique<FixtureProgram>();
    L10n::resetForTesting(m_program->folder.path(), QStringList{"en-US"});
}

void TestL10n::cleanupTestCase()
{
    // Without arguments L10n goes back to the real program folder and no longer points into the
    // fixture, which is about to be deleted.
    L10n::resetForTesting();
}

void TestL10n::lookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<OptionalText>("expected");

    // The expected value is optional so that a row can tell an empty text, which is a hit, from no
    // text at all.
    auto row = [](const char *name, const char *key, AppLanguage language, OptionalText expected) {
        QTest::newRow(name) << QString::fromLatin1(key) << language << expected;
    };
    const OptionalText chinese = QString::fromUtf8("仅中文");
    row("only zh-Hans, in ja", "only.zh", AppLanguage::ja, chinese);
    row("only zh-Hans, in zh-Hans", "only.zh", AppLanguage::zhHans, chinese);
    row("only zh-Hans, in en", "only.zh", AppLanguage::en, chinese);
    row("only en, in zh-Hans", "only.en", AppLanguage::zhHans, QStringLiteral("English only"));
    row("only en, in ko", "only.en", AppLanguage::ko, QStringLiteral("English only"));
    row("own table first", "both", AppLanguage::ja, QString::fromUtf8("両方"));
    row("binary table", "both", AppLanguage::zhHant, QString::fromUtf8("兩者"));
    row("empty text is a hit", "empty", AppLanguage::ja, QString());
    row("empty text is a hit in en", "empty", AppLanguage::en, QString());
    row("list root skipped", "es.key", AppLanguage::es, QStringLiteral("Hola"));
    row("numbers-only table skipped", "ko.key", AppLanguage::ko, QString::fromUtf8("한국어"));
    row("nowhere", "missing.key", AppLanguage::ja, std::nullopt);
    row("nowhere in zh-Hans", "missing.key", AppLanguage::zhHans, std::nullopt);
}

void TestL10n::lookup()
{
    QFETCH(QString, key);
    QFETCH(AppLanguage, language);
    QFETCH(OptionalText, expected);
    QCOMPARE(L10n::optional(key, language), expected);
    // Only a missing text is replaced by the key. For "empty" the result stays empty, as value_or
    // leaves a present but empty string alone.
    QCOMPARE(L10n::tr(key, language), expected.value_or(key));
}

void TestL10n::formattedLookupUsesRequestedLocale()
{
    // Spanish has no "count", so the English format is used, but the number still follows the
    // requested language: 2.5 becomes 2,5.
    QCOMPARE(L10n::tr("count", {3, 2.5}, AppLanguage::es), QStringLiteral("3 files, 2,5 MB"));
    // No grouping separator is added to 1234. With one decimal, 1234.25 lies exactly halfway and
    // goes to the even digit, giving 1234.2.
    QCOMPARE(L10n::tr("count", {1234, 1234.25}, AppLanguage::en), QStringLiteral("1234 files, 1234.2 MB"));
    // Placeholders without an argument vanish and the text around them stays, hence the leading
    // space and the double space.
    QCOMPARE(L10n::tr("count", {}, AppLanguage::ja), QStringLiteral(" files,  MB"));
    // When no table has the key, the key itself serves as the format string.
    QCOMPARE(L10n::tr("missing %d", {4}, AppLanguage::ja), QStringLiteral("missing 4"));
}

void TestL10n::absentLanguageMeansCurrent()
{
    QCOMPARE(L10n::currentLanguage(), AppLanguage(AppLanguage::en));
    QCOMPARE(L10n::tr("both"), QStringLiteral("Both"));
    L10n::setCurrentLanguage(AppLanguage::ja);
    QCOMPARE(L10n::currentLanguage(), AppLanguage(AppLanguage::ja));
    QCOMPARE(L10n::tr("both"), QString::fromUtf8("両方"));
    QCOMPARE(L10n::optional("only.zh"), OptionalText(QString::fromUtf8("仅中文")));
    L10n::setCurrentLanguage(AppLanguage::es);
    QCOMPARE(L10n::tr("count", {1, 0.5}), QStringLiteral("1 files, 0,5 MB"));
    // Setting the language persists nothing.
    QVERIFY(!UserDefaults::standard()->contains(LanguagePreference::storageKey()));
}

void TestL10n::tablesKeepOnlyStrings()
{
    const StringTable english = L10n::table(AppLanguage::en);
    QCOMPARE(english.value("only.en"), QStringLiteral("English only"));
    QVERIFY(!english.contains("nested"));
    QVERIFY(!english.contains("list"));
    // The four are "only.en", "both", "empty" and "count"; an empty text is kept as an entry.
    QCOMPARE(english.size(), 4);
}

void TestL10n::unreadableLanguageGetsEmptyTable()
{
    // The file has to go before the first request for the Japanese table, because the result of
    // that request is cached, even when it is empty.
    QVERIFY(QFile::remove(m_program->table(m_program->bundle(), "ja")));
    QVERIFY(L10n::table(AppLanguage::ja).isEmpty());
    // Cached for the rest of the run: a table appearing later is not read.
    writeFile(m_program->table(m_program->bundle(), "ja"), "\"both\" = \"late\";");
    QVERIFY(L10n::table(AppLanguage::ja).isEmpty());
    QCOMPARE(L10n::tr("both", AppLanguage::ja), QStringLiteral("Both"));
}

void TestL10n::startUpLanguage_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("systemLanguages");
    QTest::addColumn<AppLanguage>("expected");

    QTest::newRow("fixed wins over the system") << QVariant("ja") << QStringList{"ko-KR", "en-US"}
                                                << AppLanguage(AppLanguage::ja);
    QTest::newRow("system follows the list") << QVariant("system") << QStringList{"ko-KR", "en-US"}
                                             << AppLanguage(AppLanguage::ko);
    // fr-FR matches no supported language and is passed over. zh-HK then gives Traditional
    // Chinese, though the tag names no script.
    QTest::newRow("nothing stored") << QVariant() << QStringList{"fr-FR", "zh-HK"} << AppLanguage(AppLanguage::zhHant);
    // Stored values are case-sensitive, so "EN" is not taken for English and the system list
    // decides, as if nothing were stored.
    QTest::newRow("unknown stored value") << QVariant("EN") << QStringList{"es-419"} << AppLanguage(AppLanguage::es);
    QTest::newRow("no match at all") << QVariant("system") << QStringList{"fr", "de"} << AppLanguage(AppLanguage::en);
}

void TestL10n::startUpLanguage()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, systemLanguages);
    QFETCH(AppLanguage, expected);
    // An invalid QVariant stands for a key that was never written, so the store stays empty for
    // that row.
    if (stored.isValid())
        UserDefaults::standard()->setValue(LanguagePreference::storageKey(), stored);
    // init has already reset L10n once, without the row's value. A second reset makes start-up run
    // again with this setting and this list.
    L10n::resetForTesting(m_program->folder.path(), systemLanguages);
    QCOMPARE(L10n::currentLanguage(), expected);
    // Worked out once: a later change of the store does not move it.
    UserDefaults::standard()->setValue(LanguagePreference::storageKey(), QStringLiteral("ko"));
    QCOMPARE(L10n::currentLanguage(), expected);
}

void TestL10n::oddUserDefaultsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << QStringLiteral("fifo");
    QTest::newRow("over-size file") << QStringLiteral("huge");
    QTest::newRow("folder") << QStringLiteral("folder");
}

// Something other than a sane regular file in place of the defaults: the start neither blocks nor
// reads without end, the system's language applies, and the thing itself is left alone.
void TestL10n::oddUserDefaultsFile()
{
    QFETCH(QString, kind);
    const QString path = UserDefaults::filePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == "fifo") {
        // Opening a named pipe for reading normally blocks until a writer appears, so reading it
        // like a plain file would hang the test here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "huge") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Valid settings, only too long: read whole they would say Japanese.
        QVERIFY(file.write("[General]\nVelmora.languagePreference=ja\n") > 0);
        const QByteArray padding = QByteArray(1023, ';') + '\n';
        // Each line has 1024 bytes, so the loop adds 9 MiB of comment lines after a valid setting.
        // Getting Korean below proves that the setting was not used.
        for (int i = 0; i < 9 * 1024; ++i)
            QVERIFY(file.write(padding) == padding.size());
    } else {
        QVERIFY(QDir().mkpath(path));
    }
    const QFileInfo before(path);

    L10n::resetForTesting(m_program->folder.path(), QStringList{"ko-KR"});
    QCOMPARE(L10n::currentLanguage(), AppLanguage(AppLanguage::ko));
    UserDefaults::standard()->setValue(LanguagePreference::storageKey(), QStringLiteral("ja"));

    const QFileInfo after(path);
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.size(), before.size());
    // The thing is removed here because the QFile::remove in init cannot delete a folder. rmdir
    // succeeds only on an empty one, so it also shows that nothing was written inside.
    if (kind == "folder")
        QVERIFY(QDir().rmdir(path));
    else
        QVERIFY(QFile::remove(path));
}

void TestL10n::resourceBundleSearch()
{
    QTemporaryDir root;
    const QString program = root.filePath("bin");
    QVERIFY(QDir().mkpath(program));

    // The only reset in this test. The answers below change as folders appear, so resourceBundle
    // has to look at the disk again and must not remember an earlier miss.
    L10n::resetForTesting(program);
    QCOMPARE(L10n::resourceBundle(), std::nullopt);
    QCOMPARE(L10n::tr("both", AppLanguage::en), QStringLiteral("both"));

    // A regular file of that name is no bundle.
    writeFile(root.filePath(bundleName), "not a folder");
    QCOMPARE(L10n::resourceBundle(), std::nullopt);

    // Beside the program's parent folder.
    QVERIFY(QFile::remove(root.filePath(bundleName)));
    QVERIFY(QDir().mkpath(root.filePath(bundleName)));
    QCOMPARE(L10n::resourceBundle(), OptionalText(root.filePath(bundleName)));

    // Beside the program itself comes first.
    QVERIFY(QDir().mkpath(program + u'/' + bundleName));
    // The bundle beside the parent folder still exists at this point, so this result shows
    // precedence and not merely a second place to look.
    QCOMPARE(L10n::resourceBundle(), OptionalText(program + u'/' + bundleName));
}

void TestL10n::realBundleBesideTheExecutable()
{
    L10n::resetForTesting();
    // Passes only when the build has staged the real bundle in VELMORA_BIN_DIR. cleanPath brings
    // the expected path to a normal form before the comparison.
    QCOMPARE(L10n::resourceBundle(), OptionalText(QDir::cleanPath(VELMORA_BIN_DIR "/" + bundleName)));
}

void TestL10n::concurrentLookups()
{
    QList<QThread *> threads;
    QAtomicInt wrong = 0;
    // init has just reset L10n, so the first rounds also make the threads compete to load the
    // tables. The key exists in zh-Hans alone, which sends the other languages through the whole
    // fallback.
    for (int i = 0; i < 8; ++i) {
        threads.append(QThread::create([&wrong] {
            for (int round = 0; round < 200; ++round) {
                for (AppLanguage language : AppLanguage::allCases()) {
                    if (L10n::tr("only.zh", language) != QString::fromUtf8("仅中文"))
                        wrong.fetchAndAddRelaxed(1);
                }
            }
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        // A QThread must not be deleted while it runs. Waiting first also makes every count
        // visible, so relaxed operations on the counter are enough.
        thread->wait();
        delete thread;
    }
    QCOMPARE(wrong.loadRelaxed(), 0);
}

QTEST_GUILESS_MAIN(TestL10n)
#include "tst_L10n.moc"
