/*
 * Checks PropertyList on the three forms it reads, XML, binary and the older text form with braces
 * and semicolons, and on its printed description of a value. One sample is written as XML and
 * turned into binary by libplist, so both forms are held against the same expected value. Broken
 * binary lists that libplist would not write are put together byte by byte with the helpers at the
 * top. The tests then go from valid input, through input that must be refused with a particular
 * error code, to randomly damaged input and to files on disk.
 */
#include "BinaryPropertyListFixture.h"
#include "CoreError.h"
#include "PropertyList.h"
#include "PropertyListError.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace velmora;

namespace {

// The binary form of an XML property list, written by libplist itself.
QByteArray binaryFromXml(const QByteArray &xml)
{
    // The pointer starts as null so that a failed parse can be recognised. A broken fixture ends
    // the whole run at once, because any row built on it would mean nothing.
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &root);
    if (!root)
        qFatal("fixture XML does not parse");
    return testing::takeAsBinaryPropertyList(root);
}

QByteArray bigEndian(quint64 value, int size)
{
    // Fills the bytes from the last to the first, taking the lowest eight bits each time: 0x1234
    // in four bytes gives 00 00 12 34. A value too large for the size loses its high bytes, so
    // two-byte references work only for object numbers below 65536.
    QByteArray bytes(size, '\0');
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

// A hand-made binary list: objects laid out in order, two-byte references, a four-byte offset table.
constexpr int referenceSize = 2;

// An array starts with a marker whose low four bits hold the count, up to 14. The value 15 there
// means that the count follows as an integer of its own. One reference to object 1 gives A1 00 01,
// and twenty references start with AF 12 00 00 00 14, where 12 announces a four-byte integer.
QByteArray arrayObject(const QList<int> &references)
{
    QByteArray object;
    if (references.size() < 15) {
        object.append(char(0xA0 | references.size()));
    } else {
        object.append(char(0xAF));
        object.append(char(0x12));
        object.append(bigEndian(quint64(references.size()), 4));
    }
    for (int reference : references)
        object.append(bigEndian(quint64(reference), referenceSize));
    return object;
}

// Lays out the header, the objects, the table of their offsets and a trailer of 32 bytes. Offsets
// count from the start of the data, header included: for one empty array the object is at 8, the
// table at 9 and the trailer at 13. Neither the references nor topObject are checked, which is
// what lets the tests build lists that point to nowhere.
QByteArray binaryPlist(const QList<QByteArray> &objects, quint64 topObject = 0)
{
    QByteArray data("bplist00");
    QList<quint64> offsets;
    for (const QByteArray &object : objects) {
        offsets.append(quint64(data.size()));
        data.append(object);
    }
    const quint64 tableOffset = quint64(data.size());
    for (quint64 offset : offsets)
        data.append(bigEndian(offset, 4));
    // The trailer starts with six zero bytes, then gives the size of a table entry and of a
    // reference. The number of objects, the top object and the table's position follow in eight
    // bytes each. The two sizes must match what is written above and in arrayObject().
    data.append(QByteArray(6, '\0'));
    data.append(char(4));
    data.append(char(referenceSize));
    data.append(bigEndian(quint64(objects.size()), 8));
    data.append(bigEndian(topObject, 8));
    data.append(bigEndian(tableOffset, 8));
    return data;
}

QByteArray encoded(const QString &text, QStringConverter::Encoding encoding, bool withMark)
{
    // With the default flag the encoder writes no byte order mark, which gives the rows where the
    // reader has to find the encoding by itself.
    QStringEncoder encoder(encoding, withMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder(text);
}

// Any change here needs the same change in sampleValue(). The comment inside the list holds an
// opening tag without an end, so a reader that counted tags in comments would get the nesting
// wrong.
const QByteArray sampleXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <!-- a comment <dict> that must not count -->\n"
    "  <key>CFBundleName</key><string>Notes &amp; More</string>\n"
    "  <key>count</key><integer>42</integer>\n"
    "  <key>negative</key><integer>-7</integer>\n"
    "  <key>ratio</key><real>0.5</real>\n"
    "  <key>yes</key><true/>\n"
    "  <key>no</key><false/>\n"
    "  <key>when</key><date>2024-01-02T03:04:05Z</date>\n"
    "  <key>blob</key><data>AAEC</data>\n"
    "  <key>list</key><array><string>a</string><integer>1</integer><array/></array>\n"
    "  <key>nested</key><dict><key>inner</key><string>中文</string></dict>\n"
    "  <key>emptyDict</key><dict/>\n"
    "</dict>\n"
    "</plist>\n"
    "";

QVariantMap sampleValue()
{
    // The data value has an explicit length because its first byte is NUL; AAEC in base64 is 00 01
    // 02. The whole numbers are written as qint64, the type that integersAreSigned64() asks for.
    return {
        {"CFBundleName", QStringLiteral("Notes & More")},
        {"count", qint64(42)},
        {"negative", qint64(-7)},
        {"ratio", 0.5},
        {"yes", true},
        {"no", false},
        {"when", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC)},
        {"blob", QByteArray("\x00\x01\x02", 3)},
        {"list", QVariantList{QStringLiteral("a"), qint64(1), QVariantList{}}},
        {"nested", QVariantMap{{"inner", QString::fromUtf8("中文")}}},
        {"emptyDict", QVariantMap{}},
    };
}

// The doubled backslashes leave a single one in the text, so turning \n into a line break is the
// parser's work. The quotes, the equals sign and the semicolon inside the comments must not be
// taken for entries.
const QString stringsText = QString::fromUtf8("/* A strings file: \"quoted\" comment */\n"
    "// a line comment with = and ;\n"
    "\"greeting\" = \"Hello, %@!\";\n"
    "\"multi.line\" = \"one\\ntwo\";\n"
    "unquoted.key-1 = value_$/:.x;\n"
    "\"cjk\" = \"授予 %d 个\";\n"
    "'single' = 'it\\'s';\n"
    "");

QVariantMap stringsValue()
{
    return {
        {"greeting", QStringLiteral("Hello, %@!")},
        {"multi.line", QStringLiteral("one\ntwo")},
        {"unquoted.key-1", QStringLiteral("value_$/:.x")},
        {"cjk", QString::fromUtf8("授予 %d 个")},
        {"single", QStringLiteral("it's")},
    };
}

} // namespace

class TestPropertyList : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void integersAreSigned64();
    void rejects_data();
    void rejects();
    void damagedInputNeverCrashes_data();
    void damagedInputNeverCrashes();
    void readFile();
    void describe_data();
    void describe();
};

void TestPropertyList::parse_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QVariant>("expected");

    const QVariant strings = stringsValue();
    QTest::newRow("xml") << sampleXml << QVariant(sampleValue());
    QTest::newRow("binary") << binaryFromXml(sampleXml) << QVariant(sampleValue());
    // The XML declaration still says UTF-8 while the bytes are UTF-16, so the byte order mark has
    // to win over the declaration.
    QTest::newRow("xml in UTF-16") << encoded(QString::fromUtf8(sampleXml), QStringConverter::Utf16LE, true)
                                   << QVariant(sampleValue());
    QTest::newRow("text UTF-8") << stringsText.toUtf8() << strings;
    QTest::newRow("text UTF-8 with mark") << encoded(stringsText, QStringConverter::Utf8, true) << strings;
    QTest::newRow("text UTF-16LE with mark") << encoded(stringsText, QStringConverter::Utf16LE, true) << strings;
    QTest::newRow("text UTF-16BE with mark") << encoded(stringsText, QStringConverter::Utf16BE, true) << strings;
    // Without a mark only the position of the zero bytes tells the order: the first character "/"
    // is 2F 00 here and 00 2F in the next row.
    QTest::newRow("text UTF-16LE") << encoded(stringsText, QStringConverter::Utf16LE, false) << strings;
    QTest::newRow("text UTF-16BE") << encoded(stringsText, QStringConverter::Utf16BE, false) << strings;

    QTest::newRow("escapes")
        << QByteArray("\"k\" = \"\\n\\t\\r\\\"\\\\\\a\\b\\f\\v\\'\\q\";")
        << QVariant(QVariantMap{{"k", QStringLiteral("\n\t\r\"\\\a\b\f\v'q")}});
    // \101 is octal for 65, the letter A, and \60 is 48, the digit 0. The x ends the second
    // escape, so octal escapes may have fewer than three digits.
    QTest::newRow("octal and unicode escapes")
        << QByteArray("\"k\" = \"\\101\\60x\\U00e9\\U4e2d\";")
        << QVariant(QVariantMap{{"k", QString::fromUtf8("A0xé中")}});
    QTest::newRow("surrogate pair escape") << QByteArray("\"k\" = \"\\UD83D\\UDE00\";")
                                           << QVariant(QVariantMap{{"k", QString::fromUtf8("😀")}});
    // The escape takes exactly four hex digits, so the b after D83D is a letter of the text
    // although it could be a digit too. The half pair that remains becomes U+FFFD.
    QTest::newRow("lone surrogate escape") << QByteArray("\"k\" = \"a\\UD83Db\";")
                                           << QVariant(QVariantMap{{"k", QString::fromUtf8("a\uFFFDb")}});
    QTest::newRow("bare key means key = key") << QByteArray("\"Done\"; \"b\" = \"c\";")
                                              << QVariant(QVariantMap{{"Done", "Done"}, {"b", "c"}});
    QTest::newRow("braces at the top") << QByteArray("{ a = b; /* x */ \"c d\" = \"e\"; }")
                                       << QVariant(QVariantMap{{"a", "b"}, {"c d", "e"}});
    // The text form has no numbers, so 1 arrives as the string "1". The row also has a comma after
    // the last element, an empty array, and hex data in mixed case with a space in it.
    QTest::newRow("nested values")
        << QByteArray("list = (1, \"two\", (), { x = y; },); data = <0fAB 12>; dict = { inner = { deep = z; }; };")
        << QVariant(QVariantMap{
               {"list", QVariantList{"1", "two", QVariantList{}, QVariantMap{{"x", "y"}}}},
               {"data", QByteArray("\x0f\xab\x12", 3)},
               {"dict", QVariantMap{{"inner", QVariantMap{{"deep", "z"}}}}},
           });
    QTest::newRow("later entry wins") << QByteArray("a = 1; a = 2;") << QVariant(QVariantMap{{"a", "2"}});
    // Comments alone give an empty dictionary, whereas input without any bytes is refused as
    // malformed in rejects_data().
    QTest::newRow("only comments") << QByteArray("/* nothing */\n// here\n") << QVariant(QVariantMap{});
    QTest::newRow("root array") << QByteArray(" ( a, b ) ") << QVariant(QVariantList{"a", "b"});
    QTest::newRow("root string") << QByteArray("\"just text\"") << QVariant(QStringLiteral("just text"));
    QTest::newRow("root data") << QByteArray("<00ff>") << QVariant(QByteArray("\x00\xff", 2));

    QByteArray nested;
    for (int i = 0; i < 200; ++i)
        nested += "<array>";
    for (int i = 0; i < 200; ++i)
        nested += "</array>";
    // The expected value grows from the inside out. It starts as the innermost empty array, so 199
    // rounds of wrapping make 200 levels.
    QVariant deepest = QVariantList{};
    for (int i = 1; i < 200; ++i)
        deepest = QVariantList{deepest};
    QTest::newRow("xml nested within the limit") << "<plist>" + nested + "</plist>" << deepest;

    // The string inside the innermost array does not count as a level. This is the deepest list
    // allowed, and the row in rejects_data() with one more array must fail, so the two hold the
    // limit from both sides.
    QByteArray deepestAllowed = "<plist>" + QByteArray("<array>").repeated(PropertyList::maxNestingDepth) + "<string>x</string>"
        + QByteArray("</array>").repeated(PropertyList::maxNestingDepth) + "</plist>";
    QVariant deepestAllowedValue = QVariantList{QStringLiteral("x")};
    for (int i = 1; i < PropertyList::maxNestingDepth; ++i)
        deepestAllowedValue = QVariantList{deepestAllowedValue};
    QTest::newRow("xml at the nesting limit") << deepestAllowed << deepestAllowedValue;

    // Text that looks like tags where XML says it is none.
    QTest::newRow("xml markup holding tag-like text")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE plist SYSTEM 'plist.dtd'>\n<?app x=\"1\" y='2'?>\n"
                      "<plist version=\"1.0\"><dict note=\"a/>b>c\" other='/'>\n"
                      "<!-- </dict> <array> -->\n"
                      "<key>k</key><string><![CDATA[</string><dict>]]></string>\n"
                      "<key>c</key><string>a<!-- </string> -->b</string>\n"
                      "</dict></plist>\n")
        << QVariant(QVariantMap{{"k", QStringLiteral("</string><dict>")}, {"c", QStringLiteral("ab")}});
}

void TestPropertyList::parse()
{
    QFETCH(QByteArray, data);
    QFETCH(QVariant, expected);
    // Catching the error here puts its description into the test report, so a failing row says why
    // the list was refused.
    try {
        QCOMPARE(PropertyList::parse(data), expected);
    } catch (const CoreError &error) {
        QFAIL(qPrintable(error.description()));
    }
}

void TestPropertyList::integersAreSigned64()
{
    // A comparison of QVariant values is too lenient for this: numbers of different types can be
    // equal, and so can dates with different time specs. The exact types are therefore checked
    // here, for both the XML and the binary form.
    for (const QByteArray &data : {sampleXml, binaryFromXml(sampleXml)}) {
        const QVariantMap root = PropertyList::parse(data).toMap();
        QCOMPARE(root.value("count").typeId(), QMetaType::LongLong);
        QCOMPARE(root.value("negative").toLongLong(), -7);
        QCOMPARE(root.value("when").toDateTime().timeSpec(), Qt::UTC);
    }
}

void TestPropertyList::rejects_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("code");
    // The codes are kept as int because CoreError::code() is compared as a number.
    const int malformed = int(PropertyListErrorCode::Malformed);
    const int tooLarge = int(PropertyListErrorCode::TooLarge);
    const int tooDeep = int(PropertyListErrorCode::TooDeep);

    QTest::newRow("empty") << QByteArray() << malformed;
    QTest::newRow("missing brace") << QByteArray("{ a = b; ") << malformed;
    // An entry needs its semicolon even at the very end. The string alone in the row "root string"
    // of parse_data() is valid, so it is the equals sign that makes this a dictionary.
    QTest::newRow("missing semicolon") << QByteArray("\"a\" = \"b\"") << malformed;
    QTest::newRow("missing equals") << QByteArray("\"a\" \"b\";") << malformed;
    QTest::newRow("unterminated string") << QByteArray("\"a\" = \"b;") << malformed;
    QTest::newRow("unterminated comment") << QByteArray("\"a\" = \"b\"; /* open") << malformed;
    QTest::newRow("odd hex digits") << QByteArray("a = <abc>;") << malformed;
    QTest::newRow("bad array") << QByteArray("a = (b c);") << malformed;
    QTest::newRow("text after the root") << QByteArray("(a) b") << malformed;
    QTest::newRow("dictionary as key") << QByteArray("{ {a=b;} = c; }") << malformed;
    QTest::newRow("truncated xml") << sampleXml.left(sampleXml.size() / 2) << malformed;
    QTest::newRow("xml of no plist") << QByteArray("<html><body>hi</body></html>") << malformed;

    QByteArray garbage(4096, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char &byte : garbage)
        byte = char(random.bounded(256));
    QTest::newRow("garbage") << garbage << malformed;

    // One byte above the limit. The input is blank as well, but the size has to be reported, so it
    // must be checked before the content.
    QTest::newRow("huge input") << QByteArray(PropertyList::maxInputBytes + 1, ' ') << tooLarge;
    // None of these arrays is closed, so the input is malformed too. Expecting TooDeep means that
    // the depth is checked while the tags are read, not after the list has proved complete.
    QTest::newRow("deep xml") << "<plist>" + QByteArray("<array>").repeated(100000) << tooDeep;
    QTest::newRow("deep xml dicts") << "<plist>" + QByteArray("<dict><key>k</key>").repeated(100000) << tooDeep;
    // Quoted values, comments, CDATA sections and processing instructions end no tag.
    QTest::newRow("deep xml behind quoted \"/>\"") << "<plist>" + QByteArray("<array a=\"/>\">").repeated(200000) << tooDeep;
    // The slash is part of the quoted value although it stands close to the ">". A reader that
    // took the tag for an empty element would count no depth at all.
    QTest::newRow("deep xml behind quoted '/'") << "<plist>" + QByteArray("<array a='/'>").repeated(100000) << tooDeep;
    // Counting the end tag in the comment would bring the depth back to zero after each array. The
    // CDATA section and the instruction in the next two rows are built the same way.
    QTest::newRow("deep xml, closes in comments") << "<plist>" + QByteArray("<array><!-- </array> -->").repeated(100000) << tooDeep;
    QTest::newRow("deep xml, closes in CDATA") << "<plist>" + QByteArray("<array><![CDATA[</array>]]>").repeated(100000) << tooDeep;
    QTest::newRow("deep xml, closes in instructions") << "<plist>" + QByteArray("<array><?x </array> ?>").repeated(100000) << tooDeep;
    QTest::newRow("deep xml, one level past the limit")
        << "<plist>" + QByteArray("<array>").repeated(PropertyList::maxNestingDepth + 1) + "<string>x</string>" << tooDeep;
    // What a simpler reader could split into other tags than XML does is refused.
    QTest::newRow("'>' in a single-quoted value") << QByteArray("<plist><array a='>'/></plist>") << malformed;
    QTest::newRow("'<' in a quoted value") << QByteArray("<plist><array a=\"<array>\"></array></plist>") << malformed;
    QTest::newRow("unpaired '\"' in an instruction") << QByteArray("<?x \"?><plist><array/></plist>") << malformed;
    // The quoted text holds "]>", which looks like the end of the DOCTYPE. A reader that ignored
    // the quotes would go on from a different place than XML does.
    QTest::newRow("internal DTD subset") << QByteArray("<!DOCTYPE plist [<!ENTITY a \"]>\">]><plist/>") << malformed;
    QTest::newRow("end tag that closes nothing") << QByteArray("<plist></array></plist>") << malformed;
    QTest::newRow("tag cut off inside a value") << QByteArray("<plist><array a=\"x") << malformed;
    QTest::newRow("comment that does not end") << QByteArray("<plist><!-- <array>") << malformed;
    QTest::newRow("deep text") << QByteArray("(").repeated(100000) << tooDeep;
    QTest::newRow("deep text dicts") << QByteArray("a = {").repeated(100000) << tooDeep;

    const QByteArray binary = binaryFromXml(sampleXml);
    // Cuts into the trailer, which takes up the last 32 bytes, so the sizes and positions read
    // from the end are no longer where they belong.
    QTest::newRow("binary truncated") << binary.left(binary.size() - 10) << malformed;
    QTest::newRow("binary header only") << QByteArray("bplist00") << malformed;
    QByteArray badTable = binary;
    // The last eight bytes of the trailer hold the position of the offset table. Four times the
    // length of the data lies well behind its end.
    badTable.replace(badTable.size() - 8, 8, bigEndian(quint64(badTable.size()) * 4, 8));
    QTest::newRow("binary offset table out of range") << badTable << malformed;
    // The list has one object, number 0, so reference 5 leads past the offset table. The next row
    // makes the same mistake with the top object itself.
    QTest::newRow("binary reference out of range") << binaryPlist({arrayObject({5})}) << malformed;
    QTest::newRow("binary top object out of range") << binaryPlist({arrayObject({})}, 3) << malformed;
    // Object 0 is an array whose only element is object 0. Following the reference would never
    // end, and the next row closes such a circle by way of a second object.
    QTest::newRow("binary object contains itself") << binaryPlist({arrayObject({0})}) << malformed;
    QTest::newRow("binary cycle through two") << binaryPlist({arrayObject({1}), arrayObject({0})}) << malformed;
    // The marker 13 announces a count of eight bytes, here the largest 64-bit number. Multiplying
    // it by the size of a reference would overflow, so comparing such a product with the length of
    // the data would not be enough.
    QTest::newRow("binary count beyond the data") << binaryPlist({QByteArray("\xAF\x13\xff\xff\xff\xff\xff\xff\xff\xff", 10)})
                                                  << malformed;

    // Each array holds only the next one and the last is empty, so all references are valid and
    // nothing repeats. The depth is the only reason to refuse this list.
    QList<QByteArray> chain;
    for (int i = 0; i < 5000; ++i)
        chain.append(i + 1 < 5000 ? arrayObject({i + 1}) : arrayObject({}));
    QTest::newRow("binary deep nesting") << binaryPlist(chain) << tooDeep;

    // Every level refers twice to the next: a tiny file that would expand to 2^40 objects.
    QList<QByteArray> doubling;
    // Each of these objects takes five bytes, so the whole list is 405 bytes long. Its 41 levels
    // are fewer than the 200 that parse_data() accepts and there is no cycle, which leaves the
    // total number of expanded values as the thing to limit.
    for (int i = 0; i < 40; ++i)
        doubling.append(arrayObject({i + 1, i + 1}));
    doubling.append(arrayObject({}));
    QTest::newRow("binary exponential sharing") << binaryPlist(doubling) << tooLarge;
}

void TestPropertyList::rejects()
{
    QFETCH(QByteArray, data);
    QFETCH(int, code);
    try {
        // Reaching the next line means that bad input was accepted. The report then shows what was
        // read, cut to 200 characters because the value may be large.
        const QVariant value = PropertyList::parse(data);
        QFAIL(qPrintable("parsed to " + PropertyList::describe(value).left(200)));
    } catch (const CoreError &error) {
        QCOMPARE(error.domain(), QStringLiteral("Velmora.PropertyList"));
        QCOMPARE(error.code(), code);
        QVERIFY(!error.description().isEmpty());
    }
}

void TestPropertyList::damagedInputNeverCrashes_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::newRow("binary") << binaryFromXml(sampleXml);
    QTest::newRow("xml") << sampleXml;
    QTest::newRow("text") << stringsText.toUtf8();
}

// Every truncation and a few thousand single-byte changes of a valid list either parse or throw.
void TestPropertyList::damagedInputNeverCrashes()
{
    QFETCH(QByteArray, original);
    // The seed is fixed here too, so the same 3000 changes are tried on each run.
    QRandomGenerator random(11);
    QList<QByteArray> variants;
    // Runs from the empty input up to all bytes but the last. The complete original is not among
    // the truncated variants.
    for (qsizetype length = 0; length < original.size(); ++length)
        variants.append(original.left(length));
    for (int i = 0; i < 3000; ++i) {
        QByteArray changed = original;
        // The new byte can happen to equal the old one, so some variants may still be the valid
        // original.
        changed[random.bounded(int(changed.size()))] = char(random.bounded(256));
        variants.append(changed);
    }
    int parsed = 0;
    for (const QByteArray &variant : variants) {
        // A CoreError is an accepted outcome. Another type of exception would leave the function
        // and fail the test.
        try {
            PropertyList::parse(variant);
            ++parsed;
        } catch (const CoreError &) {
        }
    }
    // Damaged input may still be a valid list, so no exact number is expected. At least one
    // variant must be refused, and the empty one is enough for that.
    QVERIFY(parsed < variants.size());
}

void TestPropertyList::readFile()
{
    QTemporaryDir folder;
    try {
        // The folder is new and empty, so this name can't exist. The failure has to arrive as an
        // error with its own code, not as an empty value.
        PropertyList::readFile(folder.filePath("missing.plist"));
        QFAIL("a missing file was read");
    } catch (const CoreError &error) {
        QCOMPARE(error.code(), int(PropertyListErrorCode::ReadFailed));
        QVERIFY(!error.description().isEmpty());
    }

    QFile file(folder.filePath("Info.plist"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sampleXml);
    // Closing writes out the buffered bytes, without which readFile() could find an empty or
    // partial file.
    file.close();
    QCOMPARE(PropertyList::readFile(file.fileName()), QVariant(sampleValue()));

    QFile huge(folder.filePath("huge.strings"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // Growing the file by its size alone needs no data to be written. It ends up at four times the
    // input limit.
    QVERIFY(huge.resize(PropertyList::maxInputBytes * 4));
    huge.close();
    QVERIFY_THROWS_EXCEPTION(CoreError, PropertyList::readFile(huge.fileName()));

    // A folder or a named pipe in place of the file is refused at once, never waited on.
    const QString pipe = folder.filePath("pipe.plist");
    // The pipe has no writer, so a plain open for reading would block here and stop the whole run.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString &path : {folder.path(), pipe}) {
        try {
            PropertyList::readFile(path);
            QFAIL(qPrintable("read: " + path));
        } catch (const CoreError &error) {
            QCOMPARE(error.code(), int(PropertyListErrorCode::ReadFailed));
        }
    }
}

void TestPropertyList::describe_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    // Booleans are printed as numbers, also inside a list, as the last row of this table shows.
    QTest::newRow("true") << QVariant(true) << "1";
    QTest::newRow("false") << QVariant(false) << "0";
    QTest::newRow("integer") << QVariant(qint64(-42)) << "-42";
    QTest::newRow("real") << QVariant(2.5) << "2.5";
    // A string by itself is printed without quotes even if it contains a space. As an element of
    // the array further down, the same "a b" gets them, while the plain x does not.
    QTest::newRow("string") << QVariant(QStringLiteral("a b")) << "a b";
    QTest::newRow("date") << QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC))
                          << "2024-01-02 03:04:05 +0000";
    // The length is given because the second argument of QByteArray counts bytes. Both appear in
    // the output: the number of bytes, then the bytes in lower-case hex.
    QTest::newRow("data") << QVariant(QByteArray("\x01\xff", 2)) << "{length = 2, bytes = 0x01ff}";
    QTest::newRow("array") << QVariant(QVariantList{QStringLiteral("x"), QStringLiteral("a b"), qint64(1)})
                           << "(\n    x,\n    \"a b\",\n    1\n)";
    // Each level indents by four spaces, so the element of the inner array stands at eight and its
    // closing bracket returns to four. In a dictionary each entry ends with a semicolon, whereas
    // array elements are separated by commas with none after the last.
    QTest::newRow("dictionary") << QVariant(QVariantMap{{"k", QVariantList{true}}, {"z", QStringLiteral("v")}})
                                << "{\n    k = (\n        1\n    );\n    z = v;\n}";
}

void TestPropertyList::describe()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(PropertyList::describe(value), expected);
}

// As these tests need no window, a QCoreApplication is enough. The class is declared in this
// source file, so its moc output has to be included below.
QTEST_GUILESS_MAIN(TestPropertyList)
#include "tst_PropertyList.moc"
