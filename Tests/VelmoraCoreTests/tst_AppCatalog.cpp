/*
 * Runs AppCatalog on small folder trees in a temporary folder and checks which bundles it finds,
 * in what order, and with what name, identifier and dates. Table-driven tests come in pairs: a
 * slot ending in _data fills the rows, and the slot named without that suffix runs once per row.
 * CatalogFixture turns short layout strings into files, folders and links. Ordering by recency
 * needs no disk and works on values made by datedApp().
 */
#include "AppCatalog.h"
#include "CatalogFixture.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

#include <sys/stat.h>

using namespace velmora;

class TestAppCatalog : public QObject {
    Q_OBJECT

private slots:
    void scan_data();
    void scan();
    void scanSkipsNamesThatAreNotUtf8();
    void scanReadsBundleIdentifier_data();
    void scanReadsBundleIdentifier();
    void rescanSeesAnEditedInfoPlist();
    void recentlyChanged_data();
    void recentlyChanged();
    void isAppBundle_data();
    void isAppBundle();
};

// In a layout a trailing slash makes a folder, a bare path a file, and " -> " a link to the target
// on its right. Paths are relative to the temporary folder, and expectedUrls is in the order
// scan() must return.
void TestAppCatalog::scan_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("expectedUrls");
    QTest::addColumn<QStringList>("expectedNames");

    // Top.app lies in the root and Nested.app one folder below, so both count; Deep.app is two
    // folders down. Inside.app is left out because a bundle is not searched for further bundles.
    QTest::newRow("one level deep, not two")
        << QStringList{"A/Top.app/", "A/Tools/Nested.app/", "A/Tools/Deeper/Deep.app/", "A/Top.app/Inside.app/"}
        << QStringList{"A"} << QStringList{"A/Tools/Nested.app", "A/Top.app"} << QStringList{"Nested", "Top"};
    QTest::newRow("hidden entries skipped")
        << QStringList{"A/.Hidden.app/", "A/.folder/In.app/", "A/Tools/.Secret.app/", "A/Shown.app/"}
        << QStringList{"A"} << QStringList{"A/Shown.app"} << QStringList{"Shown"};
    // Alias.app is reported under the link's own path, not that of its target. Inner.app could
    // only be reached through the folder link, which is not followed.
    QTest::newRow("linked folder not descended, linked bundle kept")
        << QStringList{"Elsewhere/Inner.app/", "Elsewhere/Real.app/", "A/Linked -> ../Elsewhere",
                       "A/Alias.app -> ../Elsewhere/Real.app"}
        << QStringList{"A"} << QStringList{"A/Alias.app"} << QStringList{"Alias"};
    QTest::newRow("a file named like a bundle")
        << QStringList{"A/Fake.app", "A/Folder/Fake2.app", "A/Real.app/"}
        << QStringList{"A"} << QStringList{"A/Real.app"} << QStringList{"Real"};
    // B/../A and A/ lead to the same folder as A, so its One.app is listed once, with the path
    // built from the first root. B/One.app shares the name but is another bundle and stays.
    QTest::newRow("same folder through two roots: first discovery wins")
        << QStringList{"A/One.app/", "B/One.app/"} << QStringList{"A", "B/../A", "B", "A/"}
        << QStringList{"A/One.app", "B/One.app"} << QStringList{"One", "One"};
    // An upper-case extension still makes a bundle, but only an exact lower-case .app is cut from
    // the name, and only once: Double.app.app gives Double.app.
    QTest::newRow("only one trailing .app dropped, case-sensitively")
        << QStringList{"A/Upper.APP/", "A/Double.app.app/", "A/Mixed.App/"} << QStringList{"A"}
        << QStringList{"A/Double.app.app", "A/Mixed.App", "A/Upper.APP"}
        << QStringList{"Double.app", "Mixed.App", "Upper.APP"};
    // Plain text order would put App 10 before App 9, and Zed before beta.
    QTest::newRow("numbers by value, case ignored")
        << QStringList{"A/App 10.app/", "A/App 9.app/", "A/app 1.app/", "A/Zed.app/", "A/beta.app/"}
        << QStringList{"A"} << QStringList{"A/app 1.app", "A/App 9.app", "A/App 10.app", "A/beta.app", "A/Zed.app"}
        << QStringList{"app 1", "App 9", "App 10", "beta", "Zed"};
    // Same and same compare equal, so discovery decides: root B first, then its subfolder, then
    // root A.
    QTest::newRow("equal names keep discovery order")
        << QStringList{"A/Same.app/", "B/Same.app/", "B/sub/same.app/"} << QStringList{"B", "A"}
        << QStringList{"B/Same.app", "B/sub/same.app", "A/Same.app"} << QStringList{"Same", "same", "Same"};
    QTest::newRow("missing and file roots skipped")
        << QStringList{"A/Only.app/", "NotAFolder"} << QStringList{"Missing", "NotAFolder", "A"}
        << QStringList{"A/Only.app"} << QStringList{"Only"};
}

void TestAppCatalog::scan()
{
    QFETCH(QStringList, layout);
    QFETCH(QStringList, roots);
    QFETCH(QStringList, expectedUrls);
    QFETCH(QStringList, expectedNames);

    QTemporaryDir dir;
    QVERIFY(CatalogFixture::build(dir.path(), layout));
    QStringList urls;
    QStringList names;
    for (const InstalledApp &app : AppCatalog::scan(CatalogFixture::under(dir.path(), roots))) {
        urls.append(app.url);
        names.append(app.name);
    }
    QCOMPARE(urls, CatalogFixture::under(dir.path(), expectedUrls));
    QCOMPARE(names, expectedNames);
}

// The bytes 0xff and 0xfe occur in no UTF-8 text. Inner.app has a plain name of its own, but it
// lies in a badly named folder and must be skipped with it.
void TestAppCatalog::scanSkipsNamesThatAreNotUtf8()
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    // The folders are made with mkdir() on raw bytes, because a QString path could not carry the
    // lone byte unchanged.
    QCOMPARE(::mkdir(root + "/Bad\xff.app", 0755), 0);
    QCOMPARE(::mkdir(root + "/Folder\xfe", 0755), 0);
    QCOMPARE(::mkdir(root + "/Folder\xfe/Inner.app", 0755), 0);
    QVERIFY(CatalogFixture::build(dir.path(), {"Good.app/"}));

    const QList<InstalledApp> apps = AppCatalog::scan({dir.path()});
    QCOMPARE(apps.size(), 1);
    QCOMPARE(apps.first().name, QStringLiteral("Good"));
}

// An identifier that is present but empty must stay distinct from no identifier, hence the
// optional. A number under the key, a plist without the key, data that is no plist and no file at
// all give nullopt.
void TestAppCatalog::scanReadsBundleIdentifier_data()
{
    QTest::addColumn<QByteArray>("infoPlist");
    QTest::addColumn<std::optional<QString>>("expected");

    QTest::newRow("string") << CatalogFixture::xmlPlist({{"CFBundleIdentifier", "com.example.tool"}})
                            << std::optional<QString>("com.example.tool");
    QTest::newRow("empty string is a value") << CatalogFixture::xmlPlist({{"CFBundleIdentifier", ""}})
                                             << std::optional<QString>("");
    QTest::newRow("another type")
        << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
                      "<integer>7</integer></dict></plist>")
        << std::optional<QString>();
    QTest::newRow("missing key") << CatalogFixture::xmlPlist({{"CFBundleName", "Tool"}}) << std::optional<QString>();
    QTest::newRow("not a property list") << QByteArray("garbage") << std::optional<QString>();
    QTest::newRow("no Info.plist") << QByteArray() << std::optional<QString>();
}

void TestAppCatalog::scanReadsBundleIdentifier()
{
    QFETCH(QByteArray, infoPlist);
    QFETCH(std::optional<QString>, expected);

    QTemporaryDir dir;
    QVERIFY(CatalogFixture::build(dir.path(), {"Tool.app/Contents/"}));
    if (!infoPlist.isEmpty()) {
        QFile file(dir.filePath("Tool.app/Contents/Info.plist"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(infoPlist);
    }
    const QList<InstalledApp> apps = AppCatalog::scan({dir.path()});
    QCOMPARE(apps.size(), 1);
    QCOMPARE(apps.first().bundleIdentifier, expected);
    // The dates do not depend on Info.plist: in every row the modified date is set and the added
    // date is not.
    QVERIFY(apps.first().modifiedDate.has_value());
    QVERIFY(!apps.first().addedDate.has_value());
}

// Scans the same path three times in one process, so an identifier remembered from an earlier scan
// would show up as a wrong answer.
void TestAppCatalog::rescanSeesAnEditedInfoPlist()
{
    QTemporaryDir dir;
    const QString bundle = dir.filePath("Tool.app");
    QVERIFY(CatalogFixture::makeBundle(bundle, {{"CFBundleIdentifier", "com.example.one"}}));
    QCOMPARE(AppCatalog::scan({dir.path()}).value(0).bundleIdentifier, std::optional<QString>("com.example.one"));

    // Same size, same folder: only the file's change time tells the edit apart.
    QVERIFY(CatalogFixture::makeBundle(bundle, {{"CFBundleIdentifier", "com.example.two"}}));
    QCOMPARE(AppCatalog::scan({dir.path()}).value(0).bundleIdentifier, std::optional<QString>("com.example.two"));
    QFile::remove(bundle + "/Contents/Info.plist");
    QCOMPARE(AppCatalog::scan({dir.path()}).value(0).bundleIdentifier, std::optional<QString>());
}

namespace {
// Makes an app value that need not exist on disk. Days fall in January 2025 at noon UTC, so equal
// day numbers give equal dates, and no day leaves that date unset.
InstalledApp datedApp(const QString &name, std::optional<int> modifiedDay, std::optional<int> createdDay = {})
{
    const auto day = [](std::optional<int> d) -> std::optional<QDateTime> {
        if (!d)
            return std::nullopt;
        return QDateTime(QDate(2025, 1, *d), QTime(12, 0), QTimeZone::utc());
    };
    InstalledApp app;
    app.url = "/Applications/" + name + ".app";
    app.name = name;
    app.modifiedDate = day(modifiedDay);
    app.createdDate = day(createdDay);
    return app;
}
} // namespace

void TestAppCatalog::recentlyChanged_data()
{
    QTest::addColumn<QList<InstalledApp>>("apps");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("expected");

    // The newest dates are New 20 (created on 20 beats modified on 2), Mid 10, AlsoMid 10 and Old
    // 1. Mid and AlsoMid tie and keep their input order.
    const QList<InstalledApp> five = {datedApp("Undated", {}), datedApp("Old", 1), datedApp("New", 2, 20),
                                      datedApp("Mid", 10), datedApp("AlsoMid", {}, 10)};
    QTest::newRow("limit above count, newest date of three, undated last")
        << five << 12 << QStringList{"New", "Mid", "AlsoMid", "Old", "Undated"};
    QTest::newRow("limit cuts") << five << 2 << QStringList{"New", "Mid"};
    QTest::newRow("limit zero") << five << 0 << QStringList{};
}

void TestAppCatalog::recentlyChanged()
{
    QFETCH(QList<InstalledApp>, apps);
    QFETCH(int, limit);
    QFETCH(QStringList, expected);

    QStringList names;
    for (const InstalledApp &app : AppCatalog::recentlyChanged(apps, limit))
        names.append(app.name);
    QCOMPARE(names, expected);
    // With no date set, recencyDate() still returns a value, distantPast(), so undated apps can be
    // sorted with the rest.
    QCOMPARE(datedApp("Undated", {}).recencyDate(), InstalledApp::distantPast());
}

void TestAppCatalog::isAppBundle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");

    // Both the name and the kind of entry count: Loud.APP passes, but a plain file called File.app
    // and a path that does not exist are refused.
    QTest::newRow("bundle folder") << "Tool.app" << true;
    QTest::newRow("upper-case extension") << "Loud.APP" << true;
    QTest::newRow("trailing slash") << "Tool.app/" << true;
    QTest::newRow("file") << "File.app" << false;
    QTest::newRow("folder without extension") << "Folder" << false;
    QTest::newRow("missing") << "Missing.app" << false;
}

void TestAppCatalog::isAppBundle()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);

    QTemporaryDir dir;
    QVERIFY(CatalogFixture::build(dir.path(), {"Tool.app/", "Loud.APP/", "File.app", "Folder/"}));
    QCOMPARE(AppCatalog::isAppBundle(dir.filePath(path)), expected);
}

QTEST_GUILESS_MAIN(TestAppCatalog)
#include "tst_AppCatalog.moc"
