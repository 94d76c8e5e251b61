/*
 * Checks the Localizable.strings table of each language in AppLanguage against the English one,
 * and the English one against the keys and arguments listed here for the code. initTestCase()
 * parses the tables once into m_tables, and the later tests read them from there, except
 * noKeyTwice(), which scans the raw text. Format templates are compared through directives(),
 * which reduces a text to its sorted list of arguments.
 */
#include "AppLanguage.h"
#include "ChecklistOrigin.h"
#include "CoreError.h"
#include "GapCoverageScope.h"
#include "PropertyList.h"
#include "StepStatus.h"

#include <QRegularExpression>
#include <QtTest>

using namespace velmora;

namespace {

// VELMORA_BIN_DIR must be a string literal set by the build, as it is joined to the text after it.
// The code "en" leads to en.lproj/Localizable.strings inside the bundle.
QString tablePath(AppLanguage language)
{
    return QStringLiteral(VELMORA_BIN_DIR "/Velmora_VelmoraCore.bundle/") + language.rawValue()
        + QStringLiteral(".lproj/Localizable.strings");
}

// The directives of a template as "argument number:directive", sorted, so that translations
// may reorder arguments with positional forms but never change their number or kind.
QStringList directives(const QString &templ)
{
    // Group 1 is the position, if given, and group 2 the precision, length and conversion. The
    // "%%" alternative consumes an escaped percent sign whole; without it, the second half of
    // "%%d" would be read as a directive "%d".
    static const QRegularExpression directive(QStringLiteral("%(?:(\\d+)\\$)?((?:\\.\\d+)?(?:ll|l)?[@diuf])|%%"));
    QStringList found;
    int sequential = 0;
    for (const QRegularExpressionMatch &match : directive.globalMatch(templ)) {
        if (match.captured(0) == u"%%")
            continue;
        // Directives without a position are numbered in order of appearance. "%d of %@" and "%2$@:
        // %1$d" both give "1:d" and "2:@", so they count as equal.
        const int argument = match.capturedLength(1) > 0 ? match.captured(1).toInt() : ++sequential;
        found.append(QStringLiteral("%1:%2").arg(argument).arg(match.captured(2)));
    }
    // This is a text sort, which would put "10:@" before "2:@"; that does no harm when both sides
    // are sorted the same way.
    found.sort();
    return found;
}

} // namespace

class TestStringTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameKeys_data();
    void sameKeys();
    // sameKeys_data() leaves English out because it is the reference, but English can hold a key
    // twice like the rest, so its row is added here.
    void noKeyTwice_data() { sameKeys_data(); QTest::newRow("en") << QStringLiteral("en"); }
    void noKeyTwice();
    void sameDirectives_data();
    void sameDirectives();
    void coreKeys_data();
    void coreKeys();
    void appModelKeys_data();
    // QFETCH reads the row of the running test, so the body of coreKeys() works on the rows of
    // appModelKeys_data(). Both data functions must therefore keep the same column names and
    // types.
    void appModelKeys() { coreKeys(); }

private:
    // Keyed by the language's raw value, such as "en"; filled in initTestCase() and only read
    // afterwards.
    QHash<QString, QVariantMap> m_tables;
};

// Qt Test runs this first and skips the other tests if it fails, so they can take it that every
// table is loaded and holds only strings.
void TestStringTables::initTestCase()
{
    for (AppLanguage language : AppLanguage::allCases()) {
        QVariant root;
        try {
            root = PropertyList::readFile(tablePath(language));
        } catch (const CoreError &error) {
            // Turns the exception into a test failure that names the language, where an uncaught
            // one would end the run.
            QFAIL(qPrintable(language.rawValue() + ": " + error.description()));
        }
        QVERIFY2(root.typeId() == QMetaType::QVariantMap, qPrintable(language.rawValue()));
        const QVariantMap table = root.toMap();
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            QVERIFY2(it.value().typeId() == QMetaType::QString, qPrintable(language.rawValue() + ": " + it.key()));
        m_tables.insert(language.rawValue(), table);
    }
}

// Every table is compared with the English one.
void TestStringTables::sameKeys_data()
{
    QTest::addColumn<QString>("code");
    for (AppLanguage language : AppLanguage::allCases()) {
        if (language != AppLanguage::en)
            QTest::newRow(qPrintable(language.rawValue())) << language.rawValue();
    }
}

void TestStringTables::sameKeys()
{
    QFETCH(QString, code);
    const QStringList english = m_tables.value("en").keys();
    const QStringList other = m_tables.value(code).keys();
    // Differences are collected before the checks, so one failure lists all the missing keys.
    // Extra keys are reported only once none are missing.
    QStringList missing, extra;
    for (const QString &key : english) {
        if (!other.contains(key))
            missing << key;
    }
    for (const QString &key : other) {
        if (!english.contains(key))
            extra << key;
    }
    QVERIFY2(missing.isEmpty(), qPrintable("missing in " + code + ": " + missing.join(", ")));
    QVERIFY2(extra.isEmpty(), qPrintable("only in " + code + ": " + extra.join(", ")));
}

// The parsed table keeps the last of two equal keys, so a second entry would silently win.
void TestStringTables::noKeyTwice()
{
    QFETCH(QString, code);
    QFile file(tablePath(*AppLanguage::fromRawValue(code)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // With the multiline option "^" matches at each line start, so an entry counts when its
    // opening quote is the first character of a line.
    static const QRegularExpression entry(QStringLiteral("^\"([^\"]+)\"\\s*="), QRegularExpression::MultilineOption);
    QSet<QString> seen;
    QStringList twice;
    for (const QRegularExpressionMatch &match : entry.globalMatch(QString::fromUtf8(file.readAll()))) {
        if (seen.contains(match.captured(1)))
            twice << match.captured(1);
        seen.insert(match.captured(1));
    }
    QVERIFY2(twice.isEmpty(), qPrintable("twice in " + code + ": " + twice.join(", ")));
}

void TestStringTables::sameDirectives_data()
{
    sameKeys_data();
}

void TestStringTables::sameDirectives()
{
    QFETCH(QString, code);
    const QVariantMap english = m_tables.value("en");
    const QVariantMap other = m_tables.value(code);
    QStringList differing;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // A key absent from the other table is passed over, since sameKeys() already reports it.
        if (other.contains(it.key())
            && directives(it.value().toString()) != directives(other.value(it.key()).toString()))
            differing << it.key();
    }
    QVERIFY2(differing.isEmpty(), qPrintable("directives differ in " + code + ": " + differing.join(", ")));
}

// Every key the core library looks up, with the arguments its caller passes. The other tables
// follow through sameKeys and sameDirectives.
void TestStringTables::coreKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expectedDirectives");

    const QStringList oneString{QStringLiteral("1:@")};
    for (const char *key : {"core.error.invalidConfig", "core.warning.invalidUserConfig", "core.error.infoPlistRead",
                            "core.error.openSettingsFailed"})
        QTest::newRow(key) << QString::fromLatin1(key) << oneString;
    for (const char *key : {"core.error.bundledConfigMissing", "core.error.infoPlistNotDict", "core.signing.adhoc",
                            "core.sandbox.unknown", "core.sandbox.sandboxed", "core.sandbox.unsandboxed",
                            "core.unknownDecl.tip"})
        QTest::newRow(key) << QString::fromLatin1(key) << QStringList();
    // These keys are built from the cases of the enumerations, so a new case brings its own row
    // and fails until the English table has a label for it.
    QStringList labels;
    for (ChecklistOrigin origin : ChecklistOrigin::allCases())
        labels << QStringLiteral("core.origin.") + origin.rawValue();
    for (StepStatus status : StepStatus::allCases())
        labels << QStringLiteral("core.stepStatus.") + status.rawValue();
    for (GapCoverageScope scope : GapCoverageScope::allCases())
        labels << QStringLiteral("core.gapScope.") + scope.rawValue();
    for (const QString &key : labels)
        QTest::newRow(qPrintable(key)) << key << QStringList();
}

void TestStringTables::coreKeys()
{
    QFETCH(QString, key);
    QFETCH(QStringList, expectedDirectives);
    const QVariantMap english = m_tables.value("en");
    // Has to come first: a missing key would read as an empty text with no directives, and would
    // pass in rows that expect none.
    QVERIFY2(english.contains(key), qPrintable("missing: " + key));
    QCOMPARE(directives(english.value(key).toString()), expectedDirectives);
}

// Every key the application model looks up, with the arguments it passes.
void TestStringTables::appModelKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expectedDirectives");

    for (const char *key : {"config.createError", "status.clearedMarks", "status.openedSettings"})
        QTest::newRow(key) << QString::fromLatin1(key) << QStringList{QStringLiteral("1:@")};
    // The length is part of the directive: "%d" gives "1:d", while "%ld" would give "1:ld" and
    // fail.
    QTest::newRow("status.addedApps") << QStringLiteral("status.addedApps") << QStringList{QStringLiteral("1:d")};
    QTest::newRow("status.saveFailed") << QStringLiteral("status.saveFailed")
                                       << QStringList{QStringLiteral("1:@"), QStringLiteral("2:@")};
    for (const char *key : {"config.sourceUser", "config.sourceBundled", "panel.chooseAppTitle", "common.choose",
                            "status.copiedPath", "status.copiedPrompt", "status.shelfReset", "status.resetAppProgress",
                            "status.liveEnabled", "status.liveEnablePrompt", "status.liveActive"})
        QTest::newRow(key) << QString::fromLatin1(key) << QStringList();
}

QTEST_GUILESS_MAIN(TestStringTables)
#include "tst_StringTables.moc"
