/*
 * Checks printf-style formatting in two ways: against texts written out by hand, and against the C
 * library's own snprintf. The handwritten rows include what C leaves open or lacks, such as %@,
 * missing arguments, arguments of the wrong kind and decimal separators of a locale. The
 * comparison with C runs one directive with one argument through both formatters and requires the
 * same text.
 */
#include "TextFormatter.h"

#include <QtTest>
#include <cstdio>
#include <limits>

using namespace velmora;

// Lets both types be used as data columns. The macro must stand outside any namespace and before
// the first use of the types with QtTest.
Q_DECLARE_METATYPE(velmora::FormatArg)
Q_DECLARE_METATYPE(velmora::FormatArgs)

class TestTextFormatter : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs the functions by name: the one ending in _data fills the rows, and the other
    // runs once for each.
    void format_data();
    void format();
    void matchesPrintf_data();
    void matchesPrintf();
};

void TestTextFormatter::format_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<FormatArgs>("args");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("expected");

    // Templates are read as UTF-8 because some contain Chinese text.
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
    // This is 2^64 - 1, which has no signed 64-bit value; read as signed it would come out as -1.
    row("unsigned above the signed range", "%llu",
        {std::numeric_limits<unsigned long long>::max()}, "en", "18446744073709551615");
    row("real default precision", "%f", {1.5}, "en", "1.500000");
    row("real with precision", "%.2f", {3.14159}, "en", "3.14");
    row("real decimal separator of es", "%.2f", {3.14159}, "es", "3,14");
    // Spanish formatting could group this as "1.234,6". Only the decimal separator may follow the
    // locale.
    row("real never grouped", "%.1f", {1234.56}, "es", "1234,6");
    row("real from an integer", "%.1f", {2}, "en", "2.0");
    row("percent sign", "100%% of %d", {3}, "en", "100% of 3");
    row("positional reorders", "%2$@ %1$@", {"a", "b"}, "en", "b a");
    row("positional repeats", "%1$@-%1$@", {"x"}, "en", "x-x");
    // 2.25 is exact in binary and lies halfway between 2.2 and 2.3; the tie goes to the even
    // digit, giving "2,2".
    row("positional with precision", "%2$.1f / %1$d", {4, 2.25}, "es", "2,2 / 4");
    row("missing argument renders empty", "%@ and %@", {"x"}, "en", "x and ");
    row("missing positional renders empty", "[%3$@]", {"x"}, "en", "[]");
    row("no arguments at all", "%d files, %.1f MB, %@", {}, "en", " files,  MB, ");
    // Text passed to a numeric directive is shown as it is rather than read as a number.
    row("text for an integer", "%d items", {"many"}, "en", "many items");
    row("text for a real", "%.1f", {"n/a"}, "en", "n/a");
    // The first two values are 2^40 and 2^32, and both would become 0 if cut to 32 bits. For -1 in
    // hexadecimal, 64 bits give sixteen digits.
    row("without a length nothing is cut to 32 bits", "%d %u %x", {1099511627776LL, 4294967296LL, -1}, "en",
        "1099511627776 4294967296 ffffffffffffffff");
    row("later arguments never shift", "%x %@", {255, "a"}, "en", "ff a");
    // The first four directives are printed as written, yet each consumes one argument. That
    // leaves the fifth, "a", for %@.
    row("unsupported directives use up their argument", "%p %n %a %5.2C %@", {1, 2, 1.5, 3, "a"}, "en",
        "%p %n %a %5.2C a");
    // A missing argument is not padded either: %5d gives nothing rather than five spaces.
    row("missing arguments render empty, also padded ones", "%s|%x|%5d|%@", {"a"}, "en", "a|||");
    // A star takes its number from the arguments before the value does: 5 is the width for 42, 4
    // the width for 7, and 2 the precision for 3.14159.
    row("star width and precision", "[%*d] [%-*d] [%.*f]", {5, 42, 4, 7, 2, 3.14159}, "en", "[   42] [7   ] [3.14]");
    row("negative star width aligns left", "[%*d]", {-4, 7}, "en", "[7   ]");
    // The value comes from argument 2 and the width from argument 1, so 42 is set in five columns.
    row("positional star width", "[%2$*1$d]", {5, 42}, "en", "[   42]");
    // The zeros go between the sign and the digits, and the width of 8 includes the sign and the
    // comma: "-0002,50".
    row("real digits in es", "%e|%.1g|%+08.2f", {12345.678, 0.25, -2.5}, "es", "1,234568e+04|0,2|-0002,50");
    // Width and precision count characters, not UTF-8 bytes: a precision of 2 keeps two whole
    // characters.
    row("text padded and cut", "[%-6@][%.2@][%4s]", {"ab", "漢字かな", "x"}, "en", QString::fromUtf8("[ab    ][漢字][   x]"));
    // The second code point lies above U+FFFF and takes two UTF-16 units in a QString.
    row("character from a code point", "%c%c", {65, 0x1F600}, "en", QString::fromUtf8("A😀"));
    // The directive stays as text but still uses up the 1, so %@ receives "a".
    row("absurd width kept", "%99999d|%@", {1, "a"}, "en", "%99999d|a");
    // Positions count from 1, so zero names no argument and the directive is left as it is.
    row("position zero kept", "%0$@", {"a"}, "en", "%0$@");
    row("lone percent at the end", "50%", {}, "en", "50%");
    row("cut-off directive", "%1$", {"a"}, "en", "%1$");
    row("absurd precision kept", "%.99999f", {1.0}, "en", "%.99999f");
    row("CJK text around", "已授予 %d 个应用", {12}, "zh-Hans", QString::fromUtf8("已授予 12 个应用"));
}

// One directive against the C library's own printf, for one argument of the C type its length
// modifier names. Without a length a negative number meets no unsigned conversion: our arguments
// are 64-bit and are not cut to 32 bits (a row of format() shows it).
void TestTextFormatter::matchesPrintf_data()
{
    QTest::addColumn<QString>("directive");
    QTest::addColumn<FormatArg>("arg");

    const char *integers[] = {"%d", "%i", "%5d", "%-5d", "%05d", "%+d", "% d", "%.3d", "%8.3d", "%-+8.3d", "%08.3d",
                              "%.0d", "%u", "%x", "%X", "%#x", "%#X", "%o", "%#o", "%#8.3o", "%#010x", "%+5u"};
    for (const char *directive : integers) {
        // Relies on each directive ending in its conversion letter.
        const bool isSigned = QByteArrayView(directive).endsWith('d') || QByteArrayView(directive).endsWith('i');
        for (int value : {0, 7, -42, 255, 65535}) {
            if (isSigned || value >= 0)
                QTest::addRow("%s with %d", directive, value) << QString::fromLatin1(directive) << FormatArg(value);
        }
    }
    // The values exceed the narrow types on purpose, so a length modifier has to cut them: 300 as
    // %hhd gives 44, and 70000 as %hd gives 4464.
    for (const char *directive : {"%hhd", "%hhu", "%hhx", "%hd", "%hu", "%hx"}) {
        for (int value : {300, -129, 70000, -1})
            QTest::addRow("%s with %d", directive, value) << QString::fromLatin1(directive) << FormatArg(value);
    }
    for (const char *directive : {"%ld", "%lld", "%lx", "%llX", "%llo", "%lu", "%jd", "%zd", "%td", "%qd", "%+20lld"}) {
        for (qint64 value : {qint64(-1), qint64(1234567890123), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()})
            QTest::addRow("%s with %lld", directive, qlonglong(value)) << QString::fromLatin1(directive) << FormatArg(qlonglong(value));
    }
    for (const char *directive : {"%c", "%3c", "%-3c"})
        QTest::addRow("%s", directive) << QString::fromLatin1(directive) << FormatArg(int('q'));

    const char *reals[] = {"%f", "%.2f", "%10.3f", "%-10.1f", "%+f", "% f", "%010.2f", "%#.0f", "%.0f", "%F",
                           "%e", "%.2E", "%#.0e", "%12.3e", "%g", "%G", "%.3g", "%10.4g", "%#g", "%#.3G", "%.0g",
                           "%-+12g", "%lf", "%Lf", "%Le", "%Lg", "%#5.891G", "%#.9999g"};
    for (const char *directive : reals) {
        // Negative zero keeps its sign, and the infinities are padded with spaces even where the
        // directive asks for zeros.
        for (double value : {0.0, -0.0, 2.5, -3.14159, 1e-5, 0.0001, 123456789.0, 1e300,
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
            QTest::addRow("%s with %g", directive, value) << QString::fromLatin1(directive) << FormatArg(value);
    }

    // Plain ASCII, so that the bytes C counts and the characters counted here are the same number.
    for (const char *directive : {"%s", "%10s", "%-10s", "%.3s", "%8.2s", "%.0s", "%-3.1s"})
        QTest::addRow("%s", directive) << QString::fromLatin1(directive) << FormatArg("hello");
}

void TestTextFormatter::matchesPrintf()
{
    QFETCH(QString, directive);
    QFETCH(FormatArg, arg);
    // The brackets mark where padding begins and ends. The index size() - 3 further down depends
    // on them: it is the character before the conversion letter, such as the j in "[%jd]".
    const QByteArray format = "[" + directive.toLatin1() + "]";
    // Room for the longest result: a precision at its cap of 9999 digits.
    static char expected[16384];
    if (arg.kind() == FormatArg::Kind::Text) {
        std::snprintf(expected, sizeof expected, format.constData(), arg.text().toUtf8().constData());
    } else if (arg.kind() == FormatArg::Kind::Real) {
        // The argument must have the type the directive names, since snprintf has no way to check
        // it and a mismatch is undefined behaviour.
        if (directive.contains('L'))
            std::snprintf(expected, sizeof expected, format.constData(), static_cast<long double>(arg.real()));
        else
            std::snprintf(expected, sizeof expected, format.constData(), arg.real());
    } else if (directive.contains('l') || QByteArrayView("jztq").contains(format.at(format.size() - 3))) {
        // These length modifiers all stand for 64-bit types on 64-bit macOS, so one cast serves
        // them all.
        std::snprintf(expected, sizeof expected, format.constData(), static_cast<long long>(arg.integer()));
    } else {
        // Also right for %c and the h and hh lengths, as C passes such arguments as int.
        std::snprintf(expected, sizeof expected, format.constData(), static_cast<int>(arg.integer()));
    }
    // The C locale gives a point as decimal separator, matching what snprintf writes by default.
    QCOMPARE(TextFormatter::format(QString::fromLatin1(format), {arg}, QLocale::c()), QString::fromUtf8(expected));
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
