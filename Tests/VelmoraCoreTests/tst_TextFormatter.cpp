#include "TextFormatter.h"

#include <QtTest>
#include <limits>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::FormatArgs)

class TestTextFormatter : public QObject {
    Q_OBJECT
private slots:
    void format_data();
    void format();
};

void TestTextFormatter::format_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<FormatArgs>("args");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, const char *templ, FormatArgs args, const char *locale, const QString &expected) {
        QTest::newRow(name) << QString::fromUtf8(templ) << args << QString::fromLatin1(locale) << expected;
    };
    row("no directives", "plain text", {}, "en", "plain text");
    row("object text", "Open %@ now", {"Notes"}, "en", "Open Notes now");
    row("object number", "%@ and %@", {5, 0.5}, "en", "5 and 0.5");
    row("integers of every length", "%d %i %ld %lld", {1, -2, 30L, 400LL}, "en", "1 -2 30 400");
    row("integer never grouped", "%d", {-1234567}, "en", "-1234567");
    row("integer never grouped in es", "%ld", {1234567L}, "es", "1234567");
    row("unsigned", "%u %lu", {7u, 8ul}, "en", "7 8");
    row("unsigned above the signed range", "%llu",
        {std::numeric_limits<unsigned long long>::max()}, "en", "18446744073709551615");
    row("real default precision", "%f", {1.5}, "en", "1.500000");
    row("real with precision", "%.2f", {3.14159}, "en", "3.14");
    row("real decimal separator of es", "%.2f", {3.14159}, "es", "3,14");
    row("real never grouped", "%.1f", {1234.56}, "es", "1234,6");
    row("real from an integer", "%.1f", {2}, "en", "2.0");
    row("percent sign", "100%% of %d", {3}, "en", "100% of 3");
    row("positional reorders", "%2$@ %1$@", {"a", "b"}, "en", "b a");
    row("positional repeats", "%1$@-%1$@", {"x"}, "en", "x-x");
    row("positional with precision", "%2$.1f / %1$d", {4, 2.25}, "es", "2,2 / 4");
    row("missing argument renders empty", "%@ and %@", {"x"}, "en", "x and ");
    row("missing positional renders empty", "[%3$@]", {"x"}, "en", "[]");
    row("no arguments at all", "%d files, %.1f MB, %@", {}, "en", " files,  MB, ");
    row("text for an integer", "%d items", {"many"}, "en", "many items");
    row("text for a real", "%.1f", {"n/a"}, "en", "n/a");
    row("unknown directive kept, no argument used", "%s %x %5d %@", {"a"}, "en", "%s %x %5d a");
    row("precision on an integer kept", "%.2d", {1}, "en", "%.2d");
    row("position zero kept", "%0$@", {"a"}, "en", "%0$@");
    row("lone percent at the end", "50%", {}, "en", "50%");
    row("cut-off directive", "%1$", {"a"}, "en", "%1$");
    row("absurd precision kept", "%.99999f", {1.0}, "en", "%.99999f");
    row("CJK text around", "已授予 %d 个应用", {12}, "zh-Hans", QString::fromUtf8("已授予 12 个应用"));
}

void TestTextFormatter::format()
{
    QFETCH(QString, templ);
    QFETCH(FormatArgs, args);
    QFETCH(QString, localeName);
    QFETCH(QString, expected);
    QCOMPARE(TextFormatter::format(templ, args, QLocale(localeName)), expected);
}

QTEST_GUILESS_MAIN(TestTextFormatter)
#include "tst_TextFormatter.moc"
