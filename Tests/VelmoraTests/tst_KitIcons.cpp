#include "AppBundleIcon.h"
#include "AppIconCache.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

const QString noDeclaration = QStringLiteral("<none>");

// A bundle "<dir>/<name>.app" with an Info.plist naming `iconName` (or no icon key) and the
// given files in Contents/Resources, each an icns of one colour.
class BundleFixture {
public:
    explicit BundleFixture(const QString &root) : m_root(root) {}

    QString make(const QString &name, const QString &iconName, const QStringList &resourceFiles,
                 const QColor &color = Qt::red)
    {
        const QString bundle = m_root + "/" + name + ".app";
        QDir().mkpath(bundle + "/Contents/Resources");
        if (iconName != noDeclaration)
            writePlist(bundle, "<key>CFBundleIconFile</key><string>" + iconName.toHtmlEscaped() + "</string>");
        else
            writePlist(bundle, {});
        for (const QString &file : resourceFiles)
            writeIcns(bundle + "/Contents/Resources/" + file, color);
        return bundle;
    }

    static void writePlist(const QString &bundle, const QString &body)
    {
        QFile plist(bundle + "/Contents/Info.plist");
        QVERIFY(plist.open(QIODevice::WriteOnly));
        plist.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                    "<key>CFBundleName</key><string>Fixture</string>" + body.toUtf8() + "</dict></plist>\n");
    }

    static void writeIcns(const QString &path, const QColor &color)
    {
        QDir().mkpath(QFileInfo(path).path());
        QImage image(128, 128, QImage::Format_ARGB32);
        image.fill(color);
        QImageWriter writer(path, "icns");
        QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
    }

private:
    QString m_root;
};

QColor centre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class KitIconsTest : public QObject {
    Q_OBJECT
private slots:
    void iconFileLookup_data();
    void iconFileLookup();
    void iconFileRefusesLinksLeavingTheResources();
    void renderDecodesOrFallsBack_data();
    void renderDecodesOrFallsBack();
    void cacheKeepsTheMostRecentlyUsed_data();
    void cacheKeepsTheMostRecentlyUsed();
    void cacheHitRendersNothing();
    void prewarmFillsTheCacheInTheBackground();
};

void KitIconsTest::iconFileLookup_data()
{
    QTest::addColumn<QString>("declared");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");  // empty: no icon file
    QTest::newRow("declared without extension") << "Tool" << QStringList{"Tool.icns"} << "Tool.icns";
    QTest::newRow("declared with extension") << "Tool.icns" << QStringList{"Tool.icns"} << "Tool.icns";
    QTest::newRow("declared other extension") << "Tool.png" << QStringList{"Tool.png"} << "Tool.png";
    QTest::newRow("no declaration, AppIcon") << noDeclaration << QStringList{"AppIcon.icns"} << "AppIcon.icns";
    QTest::newRow("declared file missing, AppIcon") << "Missing" << QStringList{"AppIcon.icns"} << "AppIcon.icns";
    QTest::newRow("declared file missing, nothing else") << "Missing" << QStringList{} << "";
    QTest::newRow("nothing at all") << noDeclaration << QStringList{} << "";
    QTest::newRow("parent escape") << "../../Outside" << QStringList{"../../Outside.icns"} << "";
    QTest::newRow("subfolder") << "Icons/Tool" << QStringList{"Icons/Tool.icns"} << "";
    QTest::newRow("dot dot only") << ".." << QStringList{} << "";
    QTest::newRow("absolute path") << "/tmp/Tool.icns" << QStringList{} << "";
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
        QVERIFY(found);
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
    QVERIFY(QFile::link(dir.path() + "/Outside.icns", bundle + "/Contents/Resources/Tool.icns"));
    QVERIFY(!AppBundleIcon::iconFile(bundle));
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
    QTest::newRow("damaged Info.plist, AppIcon kept") << "Tool" << QStringList{"AppIcon.icns"} << "<damaged" << false;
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
    if (plistBody == "<damaged") {
        QFile plist(bundle + "/Contents/Info.plist");
        QVERIFY(plist.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plist.write("<?xml version=\"1.0\"?><plist><dict><key>CFBundleIconFile");
    } else if (plistBody == "<integer>") {
        BundleFixture::writePlist(bundle, "<key>CFBundleIconFile</key><integer>7</integer>");
    }
    const QImage icon = AppBundleIcon::render(bundle, 128);
    QCOMPARE(icon.size(), QSize(128, 128));
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(64, 64));
    if (generic) {
        QCOMPARE(icon, AppBundleIcon::genericIcon(128));
    } else {
        QVERIFY(icon != AppBundleIcon::genericIcon(128));
        QCOMPARE(centre(icon).rgb(), QColor(Qt::red).rgb());
    }
}

void KitIconsTest::cacheKeepsTheMostRecentlyUsed_data()
{
    QTest::addColumn<QStringList>("uses");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("oldest dropped") << QStringList{"a", "b", "c", "d"} << QStringList{"b", "c", "d"};
    QTest::newRow("reused entry survives") << QStringList{"a", "b", "c", "a", "d"} << QStringList{"a", "c", "d"};
    QTest::newRow("repeats are one entry") << QStringList{"a", "a", "b", "b"} << QStringList{"a", "b"};
    QTest::newRow("other spelling is another key") << QStringList{"a", "a/", "b"} << QStringList{"a", "a/", "b"};
}

void KitIconsTest::cacheKeepsTheMostRecentlyUsed()
{
    QFETCH(QStringList, uses);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    AppIconCache cache(3);
    for (const QString &use : uses)
        cache.icon(dir.path() + "/" + use);
    QCOMPARE(cache.count(), kept.size());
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
    QCOMPARE(centre(cache.icon(bundle)).rgb(), QColor(Qt::red).rgb());
}

void KitIconsTest::prewarmFillsTheCacheInTheBackground()
{
    QTemporaryDir dir;
    BundleFixture fixture(dir.path());
    const QStringList paths{fixture.make("One", "Tool", {"Tool.icns"}, Qt::red),
                            fixture.make("Two", noDeclaration, {}), dir.path() + "/Missing.app"};
    AppIconCache cache;
    cache.prewarm({});
    cache.prewarm(paths);
    cache.waitForPrewarm();
    QCOMPARE(cache.count(), paths.size());
    for (const QString &path : paths)
        QCOMPARE(*cache.cached(path), AppBundleIcon::render(path, AppIconCache::iconPixelSize));
}

QTEST_MAIN(KitIconsTest)
#include "tst_KitIcons.moc"
