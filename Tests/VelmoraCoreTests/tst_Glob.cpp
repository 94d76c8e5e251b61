/*
 * Runs a table of pattern and value pairs through Glob::matches and compares the answer with the
 * expected one. Qt Test calls matches once for each row that matches_data adds, so a new rule
 * needs only a new row. The rows hold that a pattern must cover the whole value, a star takes any
 * run of characters or none, a question mark takes exactly one character as a reader sees it, and
 * neither case nor Unicode composition matters.
 */
#include "Glob.h"

#include <QtTest>

using namespace velmora;

class tst_Glob : public QObject {
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
};

void tst_Glob::matches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("expected");

    QTest::newRow("empty pattern, empty value") << "" << "" << true;
    QTest::newRow("empty pattern, some value") << "" << "a" << false;
    QTest::newRow("lone star, empty value") << "*" << "" << true;
    QTest::newRow("lone star, any value") << "*" << "Anything at all" << true;
    QTest::newRow("only stars, empty value") << "***" << "" << true;
    QTest::newRow("question mark, any case") << "a?c" << "ABC" << true;
    QTest::newRow("question mark needs a character") << "a?c" << "ac" << false;
    QTest::newRow("star then question needs one") << "*?" << "" << false;
    QTest::newRow("a before a final b") << "*a*b" << "xxAyyb" << true;
    QTest::newRow("a then b, nothing between") << "*a*b" << "ab" << true;
    QTest::newRow("b not final") << "*a*b" << "abc" << false;
    QTest::newRow("b before a") << "*a*b" << "ba" << false;
    // With the star taking nothing, a fits the first a but b then meets the second a. The star has
    // to grow by one character and the match start again from there.
    QTest::newRow("backtrack to last star") << "*ab" << "aab" << true;
    QTest::newRow("backtrack across repeats") << "a*b*c" << "abxbxc" << true;
    // A star in the value is plain text. If it were paired off with the pattern's star, the b
    // would be left over and the match would fail.
    QTest::newRow("star in the value after the pattern's star") << "a*" << "a*b" << true;
    QTest::newRow("star in the value, backtrack past it") << "a*c" << "a*bc" << true;
    QTest::newRow("star in the value, no final c") << "a*c" << "a*b" << false;
    QTest::newRow("dot must be there") << "com.example.*" << "com.example" << false;
    QTest::newRow("prefix pattern") << "com.example.*" << "com.example.Agent" << true;
    QTest::newRow("anchored at both ends") << "Code" << "My Code Editor" << false;
    QTest::newRow("stars inside") << "*Code*" << "My Code Editor" << true;
    QTest::newRow("trailing value left") << "abc" << "abcd" << false;
    QTest::newRow("trailing pattern left") << "abcd" << "abc" << false;
    QTest::newRow("decomposed value, precomposed capital pattern")
        << QString::fromUtf8("CAFÉ") << QStringLiteral("cafe\u0301") << true;
    QTest::newRow("decomposed pattern, precomposed value")
        << QStringLiteral("caf\u0065\u0301*") << QString::fromUtf8("Café Agent") << true;
    QTest::newRow("accented differs from plain") << QStringLiteral("cafe") << QString::fromUtf8("café") << false;
    // The value has five code points but four visible characters, so one question mark must take e
    // and U+0301 together, and the next row's second question mark finds nothing.
    QTest::newRow("question mark takes base and accent") << QStringLiteral("caf?") << QStringLiteral("cafe\u0301") << true;
    QTest::newRow("accent is no character of its own") << QStringLiteral("caf??") << QStringLiteral("cafe\u0301") << false;
    QTest::newRow("angstrom sign equals A with ring") << QStringLiteral("\u212B*") << QStringLiteral("\u00E5ngstr\u00F6m") << true;
    QTest::newRow("non-ASCII case") << QString::fromUtf8("ÄRGER*") << QString::fromUtf8("ärgerlich") << true;
    QTest::newRow("Cyrillic case") << QString::fromUtf8("*ПРИВЕТ*") << QString::fromUtf8("скажи привет") << true;
    QTest::newRow("Greek case") << QString::fromUtf8("ΣΟΦΙΑ") << QString::fromUtf8("σοφια") << true;
    // U+0130 lower-cases to two code points, i and U+0307, which a one-to-one case mapping cannot
    // produce.
    QTest::newRow("full lower-casing of dotted I") << QStringLiteral("i\u0307stanbul") << QString::fromUtf8("İSTANBUL") << true;
    // The emoji is two code points and four UTF-16 units, yet one question mark must take it
    // whole.
    QTest::newRow("emoji with skin tone is one character") << "a?b" << QString::fromUtf8("a👍🏽b") << true;
    QTest::newRow("flag is one character") << "?" << QString::fromUtf8("🇯🇵") << true;
    QTest::newRow("CJK characters") << QString::fromUtf8("*助手") << QString::fromUtf8("智能助手") << true;
}

void tst_Glob::matches()
{
    QFETCH(QString, pattern);
    QFETCH(QString, value);
    QFETCH(bool, expected);
    QCOMPARE(Glob::matches(pattern, value), expected);
}

QTEST_GUILESS_MAIN(tst_Glob)
#include "tst_Glob.moc"
