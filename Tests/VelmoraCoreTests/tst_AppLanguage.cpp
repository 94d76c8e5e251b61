/*
 * Tests how text from the system, the command line or the settings becomes an AppLanguage, and how
 * LanguagePreference stores the choice between following the system and one fixed language. The
 * two entry points differ on unknown input: resolve() falls back to English, while parse() returns
 * nothing. Preferences are read leniently, with anything unusable taken as the system choice. The
 * storage tests write an INI file in their own temporary folder and so leave the user's settings
 * alone.
 */
#include "AppLanguage.h"
#include "LanguagePreference.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

using OptionalLanguage = std::optional<AppLanguage>;
// These declarations let the types be used as QTest columns, which pass their values through the
// meta-type system.
Q_DECLARE_METATYPE(velmora::AppLanguage)
Q_DECLARE_METATYPE(OptionalLanguage)
Q_DECLARE_METATYPE(velmora::LanguagePreference)

class TestAppLanguage : public QObject {
    Q_OBJECT
private slots:
    void codesRoundTrip();
    void resolve_data();
    void resolve();
    void parseArgument_data();
    void parseArgument();
    void systemPreferredLanguagesArePlainIdentifiers();
    void preferenceFromRawValue_data();
    void preferenceFromRawValue();
    void preferenceEqualityAndHash();
    void preferenceResolved();
    void preferenceLoadAndSave_data();
    void preferenceLoadAndSave();
    void preferenceLoadIgnoresNonText();
};

void TestAppLanguage::codesRoundTrip()
{
    QStringList codes;
    for (AppLanguage language : AppLanguage::allCases()) {
        codes << language.rawValue();
        QCOMPARE(AppLanguage::fromRawValue(language.rawValue()), OptionalLanguage(language));
        QCOMPARE(language.id(), language.rawValue());
        QCOMPARE(language.infoPlistLprojCandidates().first(), language.rawValue());
    }
    // This fixes the set of languages and their order. A new language has to be added here, and
    // the count in preferenceEqualityAndHash() raised with it.
    QCOMPARE(codes, (QStringList{"zh-Hans", "zh-Hant", "en", "ja", "ko", "es"}));
    // The lookup is exact, so a code in another case is not found; parse() and resolve() are the
    // forgiving ways in.
    QCOMPARE(AppLanguage::fromRawValue("EN"), OptionalLanguage());
    QCOMPARE(AppLanguage::fromRawValue("zh-hans"), OptionalLanguage());
    QCOMPARE(AppLanguage::fromRawValue(""), OptionalLanguage());
    QCOMPARE(AppLanguage(AppLanguage::es).locale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(AppLanguage(AppLanguage::zhHant).locale().script(), QLocale::TraditionalHanScript);
    QVERIFY(qHash(AppLanguage(AppLanguage::ja)) == qHash(QStringLiteral("ja")));
}

void TestAppLanguage::resolve_data()
{
    QTest::addColumn<QStringList>("identifiers");
    QTest::addColumn<AppLanguage>("expected");

    // Case, the separator and outer blanks do not matter. For Chinese, Hant or the regions TW, HK
    // and MO give zhHant, and the rest gives zhHans. Pieces must match whole: hantx is not Hant,
    // and jav is not ja, so it falls to English like any other unknown language.
    const std::pair<const char *, AppLanguage::Value> single[] = {
        {"zh-Hant-TW", AppLanguage::zhHant}, {"zh_HK", AppLanguage::zhHant}, {"zh-MO", AppLanguage::zhHant},
        {"zh-Hant", AppLanguage::zhHant}, {"ZH-TW", AppLanguage::zhHant}, {"zh-Hans-CN", AppLanguage::zhHans},
        {"zh_CN", AppLanguage::zhHans}, {"zh-SG", AppLanguage::zhHans}, {"zh", AppLanguage::zhHans},
        {"zh-hantx", AppLanguage::zhHans}, {"en-GB", AppLanguage::en}, {"es-419", AppLanguage::es},
        {"ja_JP", AppLanguage::ja}, {" ko-KR\n", AppLanguage::ko}, {"English", AppLanguage::en} /* no match */,
        {"fr-FR", AppLanguage::en}, {"pt", AppLanguage::en}, {"jav", AppLanguage::en}, {"", AppLanguage::en},
    };
    for (const auto &[identifier, language] : single)
        QTest::newRow(identifier) << QStringList{QString::fromLatin1(identifier)} << AppLanguage(language);
    // French is not supported and is passed over; zh-HK then matches, so the later en has no say.
    QTest::newRow("first match decides") << QStringList{"fr-FR", "zh-HK", "en"} << AppLanguage(AppLanguage::zhHant);
    QTest::newRow("none matches") << QStringList{"fr", "de"} << AppLanguage(AppLanguage::en);
    QTest::newRow("empty list") << QStringList{} << AppLanguage(AppLanguage::en);
    QTest::newRow("blank entries skipped") << QStringList{"  ", "ja"} << AppLanguage(AppLanguage::ja);
}

void TestAppLanguage::resolve()
{
    QFETCH(QStringList, identifiers);
    QFETCH(AppLanguage, expected);
    QCOMPARE(AppLanguage::resolve(identifiers), expected);
}

void TestAppLanguage::parseArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<OptionalLanguage>("expected");

    // Blanks are trimmed and case is ignored before the short aliases are compared, so this reads
    // as jp.
    QTest::newRow("alias with blanks") << " JP \t" << OptionalLanguage(AppLanguage::ja);
    QTest::newRow("alias CHT") << "CHT" << OptionalLanguage(AppLanguage::zhHant);
    QTest::newRow("identifier zh_cn") << "zh_cn" << OptionalLanguage(AppLanguage::zhHans);
    QTest::newRow("code") << "es" << OptionalLanguage(AppLanguage::es);
    QTest::newRow("kr") << "kr" << OptionalLanguage(AppLanguage::ko);
    QTest::newRow("cn") << "cn" << OptionalLanguage(AppLanguage::zhHans);
    QTest::newRow("sc") << "SC" << OptionalLanguage(AppLanguage::zhHans);
    QTest::newRow("chs") << "chs" << OptionalLanguage(AppLanguage::zhHans);
    QTest::newRow("tw") << "tw" << OptionalLanguage(AppLanguage::zhHant);
    QTest::newRow("hk") << "hk" << OptionalLanguage(AppLanguage::zhHant);
    QTest::newRow("tc") << "tc" << OptionalLanguage(AppLanguage::zhHant);
    // No fallback here: the optional stays empty, so a caller can tell a wrong argument from a
    // request for English.
    QTest::newRow("English is no code") << "English" << OptionalLanguage();
    QTest::newRow("empty") << "" << OptionalLanguage();
    QTest::newRow("all blank") << "  \n" << OptionalLanguage();
    QTest::newRow("unknown") << "fr" << OptionalLanguage();
    // An alias must be the whole argument; starting with jp is not enough.
    QTest::newRow("alias inside text") << "jpn" << OptionalLanguage();
}

void TestAppLanguage::parseArgument()
{
    QFETCH(QString, argument);
    QFETCH(OptionalLanguage, expected);
    QCOMPARE(AppLanguage::parse(argument), expected);
}

void TestAppLanguage::systemPreferredLanguagesArePlainIdentifiers()
{
    // The list comes from the machine running the test, so only its form is checked. The pattern
    // rejects empty entries and endings such as .UTF-8.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    for (const QString &identifier : AppLanguage::systemPreferredLanguages())
        QVERIFY2(plain.match(identifier).hasMatch(), qPrintable(identifier));
}

void TestAppLanguage::preferenceFromRawValue_data()
{
    QTest::addColumn<std::optional<QString>>("raw");
    QTest::addColumn<LanguagePreference>("expected");
    QTest::addColumn<QString>("rawValue");

    // The third column shows what is written back: an unknown code such as fr is not kept but
    // turns into system.
    QTest::newRow("absent") << std::optional<QString>() << LanguagePreference::system() << "system";
    QTest::newRow("system") << std::optional<QString>("system") << LanguagePreference::system() << "system";
    QTest::newRow("unknown code") << std::optional<QString>("fr") << LanguagePreference::system() << "system";
    QTest::newRow("codes are case-sensitive") << std::optional<QString>("EN") << LanguagePreference::system() << "system";
    QTest::newRow("ko") << std::optional<QString>("ko") << LanguagePreference::fixed(AppLanguage::ko) << "ko";
    QTest::newRow("zh-Hant") << std::optional<QString>("zh-Hant") << LanguagePreference::fixed(AppLanguage::zhHant)
                             << "zh-Hant";
}

void TestAppLanguage::preferenceFromRawValue()
{
    QFETCH(std::optional<QString>, raw);
    QFETCH(LanguagePreference, expected);
    QFETCH(QString, rawValue);
    const LanguagePreference preference = LanguagePreference::fromRawValue(raw);
    QCOMPARE(preference, expected);
    QCOMPARE(preference.rawValue(), rawValue);
}

void TestAppLanguage::preferenceEqualityAndHash()
{
    const auto system = LanguagePreference::system();
    const auto ja = LanguagePreference::fixed(AppLanguage::ja);
    QVERIFY(system == LanguagePreference::system());
    QVERIFY(ja == LanguagePreference::fixed(AppLanguage::ja));
    QVERIFY(!(ja == LanguagePreference::fixed(AppLanguage::ko)));
    // Following the system is a choice of its own and differs from fixed English, even on a
    // machine where it resolves to English.
    QVERIFY(!(system == LanguagePreference::fixed(AppLanguage::en)));
    QCOMPARE(qHash(ja), qHash(LanguagePreference::fixed(AppLanguage::ja)));
    // The set starts with two members, as the second system() is a duplicate. Six languages
    // follow, of which ja is already in, giving 2 + 5 = 7.
    QSet<LanguagePreference> all{system, ja, LanguagePreference::system()};
    for (AppLanguage language : AppLanguage::allCases())
        all.insert(LanguagePreference::fixed(language));
    QCOMPARE(all.size(), 7);
}

void TestAppLanguage::preferenceResolved()
{
    // French is unsupported, so the system choice lands on ko, the first match. A fixed preference
    // ignores this list altogether.
    const QStringList preferred{"fr-FR", "ko-KR", "en-US"};
    QCOMPARE(LanguagePreference::system().resolved(preferred), AppLanguage(AppLanguage::ko));
    QCOMPARE(LanguagePreference::system().resolved({}), AppLanguage(AppLanguage::en));
    QCOMPARE(LanguagePreference::fixed(AppLanguage::es).resolved(preferred), AppLanguage(AppLanguage::es));
}

void TestAppLanguage::preferenceLoadAndSave_data()
{
    QTest::addColumn<QList<LanguagePreference>>("saves");
    QTest::addColumn<QString>("storedPreference");
    // An invalid QVariant means that the AppleLanguages key must be absent, as it must be once the
    // user goes back to following the system.
    QTest::addColumn<QVariant>("storedAppleLanguages");

    QTest::newRow("fixed") << QList{LanguagePreference::fixed(AppLanguage::es)} << "es"
                           << QVariant(QStringList{"es"});
    QTest::newRow("system after fixed")
        << QList{LanguagePreference::fixed(AppLanguage::es), LanguagePreference::system()} << "system" << QVariant();
    QTest::newRow("fixed after fixed")
        << QList{LanguagePreference::fixed(AppLanguage::ja), LanguagePreference::fixed(AppLanguage::zhHant)}
        << "zh-Hant" << QVariant(QStringList{"zh-Hant"});
}

void TestAppLanguage::preferenceLoadAndSave()
{
    QFETCH(QList<LanguagePreference>, saves);
    QFETCH(QString, storedPreference);
    QFETCH(QVariant, storedAppleLanguages);

    QTemporaryDir folder;
    const QString path = folder.filePath("Velmora.conf");
    {
        // The inner block ends the store's life before the second one is opened, because the
        // QSettings destructor writes out pending changes.
        QSettings store(path, QSettings::IniFormat);
        QCOMPARE(LanguagePreference::load(store), LanguagePreference::system());
        for (const LanguagePreference &preference : saves)
            preference.save(store);
    }
    // A fresh store reads what reached the file.
    QSettings reread(path, QSettings::IniFormat);
    QCOMPARE(reread.value(LanguagePreference::storageKey()).toString(), storedPreference);
    QCOMPARE(reread.contains("AppleLanguages"), storedAppleLanguages.isValid());
    // A list of one item can come back from an INI file as a plain string, so the stored value is
    // read through toStringList() before comparing.
    if (storedAppleLanguages.isValid())
        QCOMPARE(reread.value("AppleLanguages").toStringList(), storedAppleLanguages.toStringList());
    QCOMPARE(LanguagePreference::load(reread), saves.last());
}

void TestAppLanguage::preferenceLoadIgnoresNonText()
{
    QTemporaryDir folder;
    QSettings store(folder.filePath("Velmora.conf"), QSettings::IniFormat);
    // Both entries are valid codes, but a list is not text, so load() must take neither of them
    // and answer system.
    store.setValue(LanguagePreference::storageKey(), QStringList{"ja", "ko"});
    QCOMPARE(LanguagePreference::load(store), LanguagePreference::system());
    // A plain string under the same key is accepted at once, so the earlier fallback has left
    // nothing behind in the store.
    store.setValue(LanguagePreference::storageKey(), QStringLiteral("ja"));
    QCOMPARE(LanguagePreference::load(store), LanguagePreference::fixed(AppLanguage::ja));
}

QTEST_GUILESS_MAIN(TestAppLanguage)
#include "tst_AppLanguage.moc"
