/*
 * Checks how an app bundle's icon is found, decoded and cached, using small bundles built in a
 * temporary directory. The fixture lays out Info.plist and one-colour icns files on disk, or a
 * test assembles icns bytes by hand, and the checks then read back a path, a centre pixel or a
 * whole image. Lookup and rendering are tested first, then the icns entry table, and last the view
 * and cache on top of them. The view test goes through the process-wide shared cache, while the
 * cache tests build their own so that capacity and contents start out known.
 */
#include "AppBundleIcon.h"
#include "AppIconCache.h"
#include "AppIconView.h"
#include "IcnsFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

// Stands for "leave the icon key out of the plist", which is a different case from a key with an
// empty name. make() compares against it and does not write it.
const QString noDeclaration = QStringLiteral("<none>");

// A bundle "<dir>/<name>.app" with an Info.plist naming `iconName` (or no icon key) and the
// given files in Contents/Resources, each an icns of one colour.
class BundleFixture {
public:
    // The root is a test's temporary directory, so every bundle must be used before that object
    // goes out of scope.
    explicit BundleFixture(const QString &root) : m_root(root) {}

    // Returns the bundle path, the form that the lookup, render and cache calls take.
    QString make(const QString &name, const QString &iconName, const QStringList &resourceFiles,
                 const QColor &color = Qt::red)
    {
        const QString bundle = m_root + "/" + name + ".app";
        // Creates Contents and Resources in one call. QFile does not create missing directories,
        // so this has to come before the plist is written.
        QDir().mkpath(bundle + "/Contents/Resources");
        // The name is escaped, so one holding an ampersand or angle bracket would still give
        // well-formed XML.
        if (iconName != noDeclaration)
            writePlist(bundle, "<key>CFBundleIconFile</key><string>" + iconName.toHtmlEscaped() + "</string>");
        else
            writePlist(bundle, {});
        // A file name may climb out of Resources: "../../Outside.icns" lands in the bundle's top
        // folder, and "../../../Tool.icns" beside the bundle.
        for (const QString &file : resourceFiles)
            writeIcns(bundle + "/Contents/Resources/" + file, color);
        return bundle;
    }

    // Opening with WriteOnly truncates, so a second call replaces the plist that make() wrote.
    // QVERIFY returns from the function it stands in, which is why the writers are void and why a
    // failure here does not stop the caller.
    static void writePlist(const QString &bundle, const QString &body)
    {
        QFile plist(bundle + "/Contents/Info.plist");
        QVERIFY(plist.open(QIODevice::WriteOnly));
        plist.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                    "<key>CFBundleName</key><string>Fixture</string>" + body.toUtf8() + "</dict></plist>\n");
    }

    static void writeIcns(const QString &path, const QColor &color)
    {
        // Needed for names with a folder in them, such as "Icons/Tool.icns", whose parent does not
        // exist yet.
        QDir().mkpath(QFileInfo(path).path());
        QImage image(128, 128, QImage::Format_ARGB32);
        image.fill(color);
        QImageWriter writer(path, "icns");
        // Writing depends on Qt's icns image plugin. Without it this fails with the writer's own
        // error text.
        QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
    }

private:
    QString m_root;
};

// One pixel is enough because the pictures are a single flat colour, and the middle stays clear of
// any rounding or margin at the edges. A 128 pixel icon is read at (64, 64).
QColor centre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// icns lengths are stored with the highest byte first whatever the host's order: 4096 becomes 00
// 00 10 00.
QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// An icns file of PNG entries, each "type:size:colour" ("ic07:128:red"); "type:size:raw" holds
// bytes that are no PNG; "cut" ends the file in the middle of a stated entry.
QByteArray icns(const QStringList &entries)
{
    QByteArray body;
    for (const QString &entry : entries) {
        if (entry == "cut") {
            // The header claims 4096 bytes, but the entry has only 15: four of type, four of
            // length and the seven letters of "partial".
            body += "ic09" + bigEndian32(4096) + "partial";
            continue;
        }
        // The type must be exactly four characters, since it is written as the entry's four type
        // bytes. "TOC " therefore keeps its trailing space.
        const QStringList parts = entry.split(':');
        QByteArray data;
        if (parts.at(2) == "raw") {
            // The bytes are no picture, yet the length written for them is right, so a reader can
            // still step over them to the next entry.
            data = QByteArray(64, 'x');
        } else {
            QImage image(parts.at(1).toInt(), parts.at(1).toInt(), QImage::Format_ARGB32);
            image.fill(QColor(parts.at(2)));
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        }
        // An entry's length counts its own eight header bytes: 64 raw bytes are stated as 72.
        body += parts.at(0).toLatin1() + bigEndian32(quint32(data.size() + 8)) + data;
    }
    // The total counts the file header too. It matches the bytes really present even after "cut",
    // so there only the entry's length is wrong.
    return "icns" + bigEndian32(quint32(body.size() + 8)) + body;
}

} // namespace

// Qt Test runs these slots in the order declared. A slot ending in _data fills the table for the
// slot of the same name, which then runs once per row.
class KitIconsTest : public QObject {
    Q_OBJECT
private slots:
    void iconFileLookup_data();
    void iconFileLookup();
    void iconFileRefusesLinksLeavingTheResources();
    void renderDecodesOrFallsBack_data();
    void renderDecodesOrFallsBack();
    void icnsRepresentationNearestTheSize_data();
    void icnsRepresentationNearestTheSize();
    void icnsTableOfADamagedFile();
    void viewAsksForItsIconAndPaintsItOnceReady();
    void cacheKeepsTheMostRecentlyUsed_data();
    void cacheKeepsTheMostRecentlyUsed();
    void cacheHitRendersNothing();
    void prewarmFillsTheCacheInTheBackground();
    void prewarmDecodesOnlyWhatTheCacheKeeps();
};

void KitIconsTest::iconFileLookup_data()
{
    QTest::addColumn<QString>("declared");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");  // empty: no icon file
    QTest::newRow("declared without extension") << "Tool" << QStringList{"Tool.icns"} << "Tool.icns";
    QTest::newRow("declared with extension") << "Tool.icns" << QStringList{"Tool.icns"} << "Tool.icns";
    // The fixture writes icns data whatever the extension. That does no harm here, because this
    // test looks files up and decodes nothing.
    QTest::newRow("declared other extension") << "Tool.png" << QStringList{"Tool.png"} << "Tool.png";
    QTest::newRow("no declaration, AppIcon") << noDeclaration << QStringList{"AppIcon.icns"} << "AppIcon.icns";
    QTest::newRow("declared file missing, AppIcon") << "Missing" << QStringList{"AppIcon.icns"} << "AppIcon.icns";
    QTest::newRow("declared file missing, nothing else") << "Missing" << QStringList{} << "";
    QTest::newRow("nothing at all") << noDeclaration << QStringList{} << "";
    // The file does exist, at the top of the bundle, so an empty result shows that the name was
    // refused and not merely that nothing was found.
    QTest::newRow("parent escape") << "../../Outside" << QStringList{"../../Outside.icns"} << "";
    // Even a file inside Resources is not found when the declared name has a folder in it.
    QTest::newRow("subfolder") << "Icons/Tool" << QStringList{"Icons/Tool.icns"} << "";
    QTest::newRow("dot dot only") << ".." << QStringList{} << "";
    QTest::newRow("absolute path") << "/tmp/Tool.icns" << QStringList{} << "";
    // A refused name is treated like a missing file: the search goes on to AppIcon.icns.
    QTest::newRow("escape refused, AppIcon used") << "../Info" << QStringList{"AppIcon.icns"} << "AppIcon.icns";
}

void KitIconsTest::iconFileLookup()
{
    QFETCH(QString, declared);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString bundle = BundleFixture(dir.path()).make("Tool", declared, files);
    const auto found = AppBundleIcon::iconFile(bundle);
    if (expected.isEmpty()) {
        QVERIFY2(!found, qPrintable(found.value_or(QString())));
    } else {
        // Must pass before the result is dereferenced below.
        QVERIFY(found);
        // Canonical paths resolve links, so a temporary directory that is itself reached through a
        // link still compares equal.
        QCOMPARE(QFileInfo(*found).canonicalFilePath(),
                 QFileInfo(bundle + "/Contents/Resources/" + expected).canonicalFilePath());
    }
}

void KitIconsTest::iconFileRefusesLinksLeavingTheResources()
{
    QTemporaryDir dir;
    BundleFixture fixture(dir.path());
    const QString bundle = fixture.make("Linked", "Tool", {});
    BundleFixture::writeIcns(dir.path() + "/Outside.icns", Qt::blue);
    // The link carries the very name the plist leads to, so only its target, outside the bundle,
    // can rule it out.
    QVERIFY(QFile::link(dir.path() + "/Outside.icns", bundle + "/Contents/Resources/Tool.icns"));
    QVERIFY(!AppBundleIcon::iconFile(bundle));
    // If the link were followed, the picture would be blue instead of the generic icon.
    QCOMPARE(AppBundleIcon::render(bundle, 128), AppBundleIcon::genericIcon(128));
}

void KitIconsTest::renderDecodesOrFallsBack_data()
{
    QTest::addColumn<QString>("declared");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("plistBody");  // replaces the Info.plist when not empty
    QTest::addColumn<bool>("generic");
    QTest::newRow("icns decodes") << "Tool" << QStringList{"Tool.icns"} << "" << false;
    QTest::newRow("missing icon") << "Tool" << QStringList{} << "" << true;
    QTest::newRow("icon outside the bundle") << "../../../Tool" << QStringList{"../../../Tool.icns"} << "" << true;
    // The declared name is lost with the plist, but AppIcon.icns is still found without it.
    QTest::newRow("damaged Info.plist, AppIcon kept") << "Tool" << QStringList{"AppIcon.icns"} << "<damaged" << false;
    // Tool.icns is there, but the number 7 does not name it and there is no AppIcon.icns to fall
    // back on.
    QTest::newRow("icon name not a string") << "Tool" << QStringList{"Tool.icns"} << "<integer>" << true;
}

void KitIconsTest::renderDecodesOrFallsBack()
{
    QFETCH(QString, declared);
    QFETCH(QStringList, files);
    QFETCH(QString, plistBody);
    QFETCH(bool, generic);
    QTemporaryDir dir;
    const QString bundle = BundleFixture(dir.path()).make("Tool", declared, files, Qt::red);
    // The column holds a marker that picks which plist goes over the fixture's. With an empty one
    // the fixture's plist stays.
    if (plistBody == "<damaged") {
        // The file object lives only in this block, so it is closed and its bytes are on disk
        // before render() reads them.
        QFile plist(bundle + "/Contents/Info.plist");
        QVERIFY(plist.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plist.write("<?xml version=\"1.0\"?><plist><dict><key>CFBundleIconFile");
    } else if (plistBody == "<integer>") {
        BundleFixture::writePlist(bundle, "<key>CFBundleIconFile</key><integer>7</integer>");
    }
    const QImage icon = AppBundleIcon::render(bundle, 128);
    QCOMPARE(icon.size(), QSize(128, 128));
    // 128 pixels shown as 64 points: the image must carry a device pixel ratio of 2.
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(64, 64));
    if (generic) {
        QCOMPARE(icon, AppBundleIcon::genericIcon(128));
    } else {
        // Checked apart from the colour below, which compares one pixel and could not alone rule
        // out a generic icon with a red centre.
        QVERIFY(icon != AppBundleIcon::genericIcon(128));
        QCOMPARE(centre(icon).rgb(), QColor(Qt::red).rgb());
    }
}

// The entry that should win is red in each row and the other pictures are blue, so a wrong choice
// shows in the centre pixel. The target is 128 pixels.
void KitIconsTest::icnsRepresentationNearestTheSize_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");  // the colour drawn; empty: the generic icon

    QTest::newRow("the shown size, not the largest") << QStringList{"ic10:1024:blue", "ic08:256:blue", "ic07:128:red", "icp5:32:blue"} << "red";
    // Nothing is 128 here. Of the larger ones 256 is nearer than 512, and the 16 is passed over
    // because it would have to be enlarged.
    QTest::newRow("the smallest larger one") << QStringList{"ic09:512:blue", "ic13:256:red", "icp4:16:blue"} << "red";
    QTest::newRow("the largest when all are smaller") << QStringList{"icp4:16:blue", "ic12:64:red", "icp5:32:blue"} << "red";
    // Both entries are 256 pixels, so their order in the file decides.
    QTest::newRow("the first of two of one size") << QStringList{"ic08:256:red", "ic13:256:blue"} << "red";
    QTest::newRow("masks and unknown entries skipped") << QStringList{"s8mk:16:blue", "TOC :32:blue", "ic07:128:red"} << "red";
    // The 128 entry fits best by its type but does not decode, so the next choice, 256, is drawn
    // instead of the generic icon.
    QTest::newRow("a size that is no PNG is passed over") << QStringList{"ic07:128:raw", "ic08:256:red"} << "red";
    QTest::newRow("entries before a cut end still count") << QStringList{"ic07:128:red", "cut"} << "red";
}

void KitIconsTest::icnsRepresentationNearestTheSize()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString bundle = BundleFixture(dir.path()).make("Tool", "Tool", {});
    QFile file(bundle + "/Contents/Resources/Tool.icns");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(icns(entries));
    // The file object stays in scope during the render, so it has to be closed here for the bytes
    // to reach the disk.
    file.close();
    const QImage icon = AppBundleIcon::render(bundle, AppIconCache::iconPixelSize);
    QCOMPARE(icon.size(), QSize(128, 128));
    if (expected.isEmpty())
        QCOMPARE(icon, AppBundleIcon::genericIcon(128));
    else
        QCOMPARE(centre(icon).rgb(), QColor(expected).rgb());
}

void KitIconsTest::icnsTableOfADamagedFile()
{
    // Offsets used below: the total length is at 4, the first entry's type at 8 and its length at
    // 12.
    const QByteArray whole = icns({"ic07:128:red", "icp5:32:red"});
    QCOMPARE(IcnsFile::representations(whole).size(), 2);
    // A stated total beyond the data, an entry that says it is longer than what is left, one that
    // says it is shorter than its own header: the table ends there, nothing is read past the data.
    QByteArray overstated = whole;
    // data() detaches the copy, so the bytes of `whole` stay intact for the later checks.
    qToBigEndian(quint32(1 << 30), overstated.data() + 4);
    QCOMPARE(IcnsFile::representations(overstated).size(), 2);
    // Ten bytes short, the second entry reaches past the end and is dropped, while the first is
    // still complete.
    QCOMPARE(IcnsFile::representations(whole.first(whole.size() - 10)).size(), 1);
    QByteArray shortEntry = whole;
    // A length of 4 cannot cover the eight-byte entry header. The walk stops at once, so the
    // intact second entry is not reported either.
    qToBigEndian(quint32(4), shortEntry.data() + 12);
    QVERIFY(IcnsFile::representations(shortEntry).isEmpty());
    // Four bytes are the right signature, but too few for a file header.
    QVERIFY(IcnsFile::representations("icns").isEmpty());
    QVERIFY(IcnsFile::representations("not an icon file at all").isEmpty());
    QVERIFY(!IcnsFile::nearest(QByteArray(), 128));
}

void KitIconsTest::viewAsksForItsIconAndPaintsItOnceReady()
{
    QTemporaryDir dir;
    const QString bundle = BundleFixture(dir.path()).make("Viewed", "Tool", {"Tool.icns"}, Qt::red);
    AppIconView view(bundle, 64, 0);
    // Creating the view puts nothing in the cache. The temporary path is new, so no earlier test
    // can have filled this key of the shared cache.
    QVERIFY(!AppIconCache::shared().cached(bundle));
    QImage first(view.size(), QImage::Format_ARGB32_Premultiplied);
    first.fill(Qt::transparent);
    // DrawChildren without the window background flag leaves the image transparent wherever the
    // view paints nothing, which is what the alpha check relies on.
    view.render(&first, QPoint(), QRegion(), QWidget::DrawChildren);
    // Nothing is decoded on this thread: the view stays empty and asks in the background.
    QCOMPARE(first.pixelColor(32, 32).alpha(), 0);
    // Runs the event loop while it waits, so a result made in the background can be delivered.
    QTRY_VERIFY(AppIconCache::shared().cached(bundle).has_value());
    QImage second(view.size(), QImage::Format_ARGB32_Premultiplied);
    second.fill(Qt::transparent);
    view.render(&second, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(second.pixelColor(32, 32).rgb(), QColor(Qt::red).rgb());
}

void KitIconsTest::cacheKeepsTheMostRecentlyUsed_data()
{
    QTest::addColumn<QStringList>("uses");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("oldest dropped") << QStringList{"a", "b", "c", "d"} << QStringList{"b", "c", "d"};
    // With room for three, the second use of "a" makes "b" the oldest, and "d" pushes "b" out.
    QTest::newRow("reused entry survives") << QStringList{"a", "b", "c", "a", "d"} << QStringList{"a", "c", "d"};
    QTest::newRow("repeats are one entry") << QStringList{"a", "a", "b", "b"} << QStringList{"a", "b"};
    // Keys are the path strings as given: "a" and "a/" take two of the three places.
    QTest::newRow("other spelling is another key") << QStringList{"a", "a/", "b"} << QStringList{"a", "a/", "b"};
}

void KitIconsTest::cacheKeepsTheMostRecentlyUsed()
{
    QFETCH(QStringList, uses);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    AppIconCache cache(3);
    // No bundles exist at these paths, yet each use must still leave an entry, or the counts below
    // would not hold.
    for (const QString &use : uses)
        cache.icon(dir.path() + "/" + use);
    QCOMPARE(cache.count(), kept.size());
    // Goes over the uses, not the kept ones, so that dropped entries are checked as well. It
    // relies on cached() only looking and not rendering.
    for (const QString &use : uses)
        QCOMPARE(bool(cache.cached(dir.path() + "/" + use)), kept.contains(use));
}

void KitIconsTest::cacheHitRendersNothing()
{
    QTemporaryDir dir;
    BundleFixture fixture(dir.path());
    const QString bundle = fixture.make("Tool", "Tool", {"Tool.icns"}, Qt::red);
    AppIconCache cache;
    QCOMPARE(centre(cache.icon(bundle)).rgb(), QColor(Qt::red).rgb());
    // The app changes its icon: the stored image stays until the entry is dropped.
    BundleFixture::writeIcns(bundle + "/Contents/Resources/Tool.icns", Qt::green);
    // A second render would read the green file, so red proves that the stored image was returned.
    QCOMPARE(centre(cache.icon(bundle)).rgb(), QColor(Qt::red).rgb());
}

void KitIconsTest::prewarmFillsTheCacheInTheBackground()
{
    QTemporaryDir dir;
    BundleFixture fixture(dir.path());
    const QStringList paths{fixture.make("One", "Tool", {"Tool.icns"}, Qt::red),
                            fixture.make("Two", noDeclaration, {}), dir.path() + "/Missing.app"};
    AppIconCache cache;
    // An empty list must be accepted and must not keep the next call from doing its work.
    cache.prewarm({});
    cache.prewarm(paths);
    cache.waitForPrewarm();
    // The bundle without an icon and the missing one count too: their images are stored like any
    // other.
    QCOMPARE(cache.count(), paths.size());
    for (const QString &path : paths)
        QCOMPARE(*cache.cached(path), AppBundleIcon::render(path, AppIconCache::iconPixelSize));
}

void KitIconsTest::prewarmDecodesOnlyWhatTheCacheKeeps()
{
    QTemporaryDir dir;
    BundleFixture fixture(dir.path());
    const QStringList paths{fixture.make("First", "Tool", {"Tool.icns"}), fixture.make("Second", "Tool", {"Tool.icns"}),
                            fixture.make("Third", "Tool", {"Tool.icns"})};
    // Room for two and three paths given, so one has to be left out.
    AppIconCache cache(2);
    cache.prewarm(paths);
    cache.waitForPrewarm();
    // The most wanted come first; a third would only have pushed the first out again.
    QVERIFY(cache.cached(paths.at(0)));
    QVERIFY(cache.cached(paths.at(1)));
    QVERIFY(!cache.cached(paths.at(2)));
    // Asked for by a view, it is rendered all the same.
    cache.request(paths.at(2));
    // The request is served in the background as well, and this wait covers it.
    cache.waitForPrewarm();
    QVERIFY(cache.cached(paths.at(2)));
}

// Creates the application object that the widget test needs. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(KitIconsTest)
#include "tst_KitIcons.moc"
