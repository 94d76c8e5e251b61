// What application icons cost: the time to fill an icon cache (512 entries, as the application's)
// from 1,000 bundles, for icon files with one 512-pixel representation (what Qt's writer makes)
// and with the full set from 16 to 1,024 pixels (largest first), against a yardstick written here
// that decodes, plainly, the representation nearest the shown size of as many icons as the cache
// keeps. Then what the application does after a scan of those 1,000 bundles: which icons it
// prepares in the background, and how long until they are ready.
//
//   build/bin/bench_icons [repetitions]     (default: 5)

#include "AppIconCache.h"
#include "AppModel.h"
#include "BenchFigures.h"
#include "BenchHome.h"
#include "InlineExecutor.h"
#include "SyntheticCatalogue.h"
#include "TimerScheduler.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

using namespace velmora;
using namespace velmora::bench;

namespace {

constexpr int bundleCount = 1000;

// The entry of a full-set file that is `pixels` wide, as its bytes; the file's layout is known.
QByteArray fullSetEntry(const QByteArray &file, int pixels)
{
    qsizetype offset = 8;
    for (int size : fullSetSizes()) {
        const quint32 length = qFromBigEndian<quint32>(file.constData() + offset + 4);
        if (size == pixels)
            return file.mid(offset + 8, length - 8);
        offset += length;
    }
    return {};
}

QImage fittedIcon(const QImage &source, int pixelSize)
{
    QImage result(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, pixelSize, pixelSize), source);
    return result;
}

// The yardstick: as many icons as the cache keeps, each from the representation nearest the
// shown size, decoded once.
void plainDecode(const QStringList &paths, bool fullSet)
{
    const int kept = std::min<int>(int(paths.size()), AppIconCache::defaultCapacity);
    for (int i = 0; i < kept; ++i) {
        const QString file = paths[i] + QStringLiteral("/Contents/Resources/AppIcon.icns");
        QImage decoded;
        if (fullSet) {
            QFile icns(file);
            icns.open(QIODevice::ReadOnly);
            decoded = QImage::fromData(fullSetEntry(icns.readAll(), AppIconCache::iconPixelSize));
        } else {
            decoded = QImageReader(file).read();
        }
        if (decoded.isNull())
            qFatal("the yardstick decoded nothing from %s", qPrintable(file));
        fittedIcon(decoded, AppIconCache::iconPixelSize);
    }
}

void measureFill(const QString &label, CatalogueShape::Icons icons, int repetitions, const QString &base)
{
    QTemporaryDir dir(base + QStringLiteral("/icons-XXXXXX"));
    CatalogueShape shape;
    shape.bundleCount = bundleCount;
    shape.roots = {dir.path() + QStringLiteral("/Applications")};
    shape.icons = icons;
    shape.localizedStrings = false;
    const QStringList paths = makeCatalogue(shape).bundles;
    const bool fullSet = icons == CatalogueShape::Icons::fullSet;

    plainDecode(paths, fullSet);  // the files into the page cache
    QList<double> fills, yardsticks;
    int kept = 0;
    QSize drawn;
    for (int round = 0; round < repetitions; ++round) {
        double start = wallMilliseconds();
        plainDecode(paths, fullSet);
        yardsticks.append(wallMilliseconds() - start);

        AppIconCache cache;
        start = wallMilliseconds();
        cache.prewarm(paths);
        cache.waitForPrewarm();
        fills.append(wallMilliseconds() - start);
        kept = cache.count();
        drawn = cache.cached(paths.first()).value_or(QImage()).size();
    }
    const Figures fill = summarise(fills);
    const Figures yardstick = summarise(yardsticks);
    printLine(QStringLiteral("== %1: %2 bundles, %3 repetitions").arg(label).arg(bundleCount).arg(repetitions));
    printFigures(QStringLiteral("fill a cache of %1 from %2 paths").arg(AppIconCache::defaultCapacity).arg(bundleCount), fill);
    printFigures(QStringLiteral("yardstick: decode the %1 kept, nearest representation").arg(kept), yardstick);
    printLine(QStringLiteral("  %1 %2").arg(QStringLiteral("fill / yardstick (median of the pairs)"), -58)
                  .arg(medianRatio(fills, yardsticks), 9, 'f', 3));
    printLine(QStringLiteral("  entries kept: %1, image %2x%3").arg(kept).arg(drawn.width()).arg(drawn.height()));
}

// After a scan: the icons the model hands to the shared cache, and how long they take.
void measureAfterScan(const QString &base)
{
    QTemporaryDir dir(base + QStringLiteral("/scan-XXXXXX"));
    CatalogueShape shape;
    shape.bundleCount = bundleCount;
    shape.roots = {dir.path() + QStringLiteral("/Applications")};
    shape.icons = CatalogueShape::Icons::fullSet;
    makeCatalogue(shape);

    TimerScheduler scheduler;
    InlineExecutor executor;
    qsizetype requested = 0;
    double handedOver = 0;
    AppModel::Environment environment;
    environment.scheduler = &scheduler;
    environment.executor = &executor;
    environment.appRoots = shape.roots;
    environment.prewarmIcons = [&](const QStringList &paths) {
        requested = paths.size();
        handedOver = wallMilliseconds();
        AppIconCache::shared().prewarm(paths);
    };
    AppModel model(environment);
    AppIconCache::shared().waitForPrewarm();
    const double ready = wallMilliseconds() - handedOver;
    printLine(QStringLiteral("== after a scan of %1 bundles (full-set icons)").arg(bundleCount));
    printLine(QStringLiteral("  icons prepared in the background: %1 (shelf %2, recent %3)")
                  .arg(requested).arg(model.agentApps().size()).arg(model.recentApps().size()));
    printLine(QStringLiteral("  %1 %2 ms").arg(QStringLiteral("until they are all ready"), -58).arg(ready, 9, 'f', 3));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir home;
    useAsHome(home.path());

    measureFill(QStringLiteral("one 512-pixel representation"), CatalogueShape::Icons::single512, repetitions, home.path());
    measureFill(QStringLiteral("full set, 16 to 1,024 pixels"), CatalogueShape::Icons::fullSet, repetitions, home.path());
    measureAfterScan(home.path());
    return 0;
}
