// The drag region: click versus drag, the pending press, the refused drag's reports, the drag
// image's pile and the guard that keeps a dragging widget alive.

#include "DragEventLoop.h"
#include "DragGuard.h"
#include "MultiAppDragRegionView.h"

#include <QPointer>
#include <QtTest>

using namespace velmora;

namespace {

// A shown region that writes every callback into one log.
struct LoggedRegion {
    QStringList log;
    // Counts how often the region asks for its paths, so a test can tell one request from two.
    int provided = 0;
    // Read anew at each request, so a test can swap the list between two mouse moves of the same
    // press.
    QStringList urls{QStringLiteral("/Applications/A.app"), QStringLiteral("/Applications/B.app")};
    // Declared last and so destroyed first: its callbacks write into the members above, which must
    // outlive it.
    MultiAppDragRegionView view;

    LoggedRegion()
    {
        MultiAppDragRegion region;
        region.urlsProvider = [this] {
            ++provided;
            log.append(QStringLiteral("urls"));
            return urls;
        };
        region.onHoverChange = [this](bool entered) { log.append(entered ? "hover:in" : "hover:out"); };
        region.onDragStateChange = [this](bool began) { log.append(began ? "drag:true" : "drag:false"); };
        region.onClick = [this](Qt::KeyboardModifiers modifiers) {
            log.append(QStringLiteral("click:%1").arg(modifiers.testFlag(Qt::ShiftModifier) ? "shift" : "none"));
        };
        region.onDragEnded = [this](const QStringList &dragged, bool accepted) {
            log.append(QStringLiteral("ended:%1:%2").arg(dragged.join(',')).arg(accepted));
        };
        view.assign(region);
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Showing the window may already have logged a hover, so each test starts from an empty
        // log.
        log.clear();
    }

    // The press carries no modifiers and the release carries the given ones, so a "click:shift"
    // entry can come from the release alone.
    void pressMoveRelease(QPoint delta, Qt::KeyboardModifiers releaseModifiers = {})
    {
        const QPoint start(50, 50);
        QTest::mousePress(&view, Qt::LeftButton, {}, start);
        QTest::mouseMove(&view, start + delta);
        QTest::mouseRelease(&view, Qt::LeftButton, releaseModifiers, start + delta);
    }

    // Hover entries depend on where the pointer happens to be, so they are filtered from a copy
    // and the log itself keeps them.
    QStringList reports() const
    {
        QStringList kept = log;
        kept.removeIf([](const QString &entry) { return entry.startsWith("hover:"); });
        return kept;
    }
};

} // namespace

class DragRegionTest : public QObject {
    Q_OBJECT
private slots:
    void clickOrDrag_data();
    void clickOrDrag();
    void emptySourceKeepsThePressPending_data();
    void emptySourceKeepsThePressPending();
    void otherButtonsPassThrough();
    void dragImagePile_data();
    void dragImagePile();
    void guardKeepsTheDraggingWidget();
    void coversItsTile();
};

void DragRegionTest::clickOrDrag_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<Qt::KeyboardModifiers>("releaseModifiers");
    QTest::addColumn<QStringList>("expected");
    // The last field is the accepted flag written as a number, so 0 stands for a refused drag.
    const QString ended = "ended:/Applications/A.app,/Applications/B.app:0";
    QTest::newRow("still") << QPoint(0, 0) << Qt::KeyboardModifiers() << QStringList{"click:none"};
    // The distance is the straight line, sqrt(4 + 9) = 3.6. Adding the two axes would give 5 and
    // turn this click into a drag.
    QTest::newRow("3.6 points") << QPoint(2, 3) << Qt::KeyboardModifiers() << QStringList{"click:none"};
    QTest::newRow("exactly 4 points is still a click, with the release's keys")
        << QPoint(0, -4) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringList{"click:shift"};
    // Offscreen, QDrag::exec refuses at once: the refused path.
    QTest::newRow("4.2 points drags, refused, no click")
        << QPoint(3, 3) << Qt::KeyboardModifiers() << QStringList{"urls", "drag:true", "drag:false", ended};
}

void DragRegionTest::clickOrDrag()
{
    QFETCH(QPoint, delta);
    QFETCH(Qt::KeyboardModifiers, releaseModifiers);
    QFETCH(QStringList, expected);
    LoggedRegion region;
    region.pressMoveRelease(delta, releaseModifiers);
    QCOMPARE(region.reports(), expected);
    // A refused drag must leave nothing behind: paths, progress and the started flag are all back
    // at rest.
    QVERIFY(region.view.activeDragURLs().isEmpty());
    QVERIFY(!region.view.isDragInProgress());
    QVERIFY(!region.view.didStartDrag());

    // The next press starts afresh.
    region.log.clear();
    // After the drag row this shows that the earlier drag does not swallow the next click.
    region.pressMoveRelease(QPoint(1, 0));
    QCOMPARE(region.reports(), QStringList{"click:none"});
}

void DragRegionTest::emptySourceKeepsThePressPending_data()
{
    QTest::addColumn<QStringList>("nothingToDrag");
    QTest::newRow("no paths") << QStringList{};
    QTest::newRow("an empty path") << QStringList{QString()};
    QTest::newRow("a relative path") << QStringList{QStringLiteral("Applications/A.app")};
}

void DragRegionTest::emptySourceKeepsThePressPending()
{
    QFETCH(QStringList, nothingToDrag);
    LoggedRegion region;
    // Paths that name no file are left out of the drag that finally starts, too.
    const QStringList found = region.urls;
    region.urls = nothingToDrag;
    const QPoint start(50, 50);
    QTest::mousePress(&region.view, Qt::LeftButton, {}, start);
    // Ten points is well past the click limit, so the region asks for paths. Finding none usable,
    // it must keep the press alive rather than use it up.
    QTest::mouseMove(&region.view, start + QPoint(10, 0));
    QCOMPARE(region.reports(), QStringList{"urls"});  // asked, found nothing, started nothing
    // Now the usable paths come first and the unusable entry, if the row has one, last. The ended
    // report below must name just the two good ones.
    region.urls = found + nothingToDrag;
    // The same press, moved further with no new press between, asks again and this time starts the
    // drag.
    QTest::mouseMove(&region.view, start + QPoint(20, 0));
    QTest::mouseRelease(&region.view, Qt::LeftButton, {}, start + QPoint(20, 0));
    QCOMPARE(region.reports(), (QStringList{"urls", "urls", "drag:true", "drag:false",
                                            "ended:/Applications/A.app,/Applications/B.app:0"}));
    // The release asks for nothing: one request per move makes two.
    QCOMPARE(region.provided, 2);
}

void DragRegionTest::otherButtonsPassThrough()
{
    LoggedRegion region;
    const QPoint start(50, 50);
    // Thirty points would be a drag with the left button; with the right one the region neither
    // asks for paths nor reports a click.
    QTest::mousePress(&region.view, Qt::RightButton, {}, start);
    QTest::mouseMove(&region.view, start + QPoint(30, 0));
    QTest::mouseRelease(&region.view, Qt::RightButton, {}, start + QPoint(30, 0));
    QVERIFY(region.reports().isEmpty());
}

// Each icon sits 3 points further along both axes than the one before, up to 15, so the sixth and
// seventh share a place. The image is the icon side plus the last offset: 56 + 3 = 59 for two, 56
// + 15 = 71 for seven. A single icon is larger, at 64.
void DragRegionTest::dragImagePile_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<qreal>("side");
    QTest::addColumn<QList<qreal>>("offsets");
    QTest::addColumn<QSize>("imageSize");
    QTest::newRow("one") << 1 << 64.0 << QList<qreal>{0} << QSize(64, 64);
    QTest::newRow("two") << 2 << 56.0 << QList<qreal>{0, 3} << QSize(59, 59);
    QTest::newRow("seven") << 7 << 56.0 << QList<qreal>{0, 3, 6, 9, 12, 15, 15} << QSize(71, 71);
}

void DragRegionTest::dragImagePile()
{
    QFETCH(int, count);
    QFETCH(qreal, side);
    QFETCH(QList<qreal>, offsets);
    QFETCH(QSize, imageSize);
    QStringList urls;
    for (int i = 0; i < count; ++i)
        urls.append(QStringLiteral("/missing/App%1.app").arg(i));  // a missing bundle still has an icon
    QCOMPARE(MultiAppDragRegionView::imageSide(count), side);
    for (int i = 0; i < count; ++i)
        QCOMPARE(MultiAppDragRegionView::iconOffset(i), QPointF(offsets[i], offsets[i]));
    const QPixmap image = MultiAppDragRegionView::dragImage(urls, 2);
    // Compared in device-independent points, so the expected sizes hold whatever the pixmap's
    // pixel ratio.
    QCOMPARE(image.deviceIndependentSize().toSize(), imageSize);
    QVERIFY(MultiAppDragRegionView::dragImage({}, 1).isNull());
}

void DragRegionTest::guardKeepsTheDraggingWidget()
{
    // A screen that replaces a tile while its drag runs: the tile goes only after the drag.
    QPointer<QWidget> tile = new QWidget;
    // The region is the tile's child, so deleting the tile in mid-drag would destroy the very
    // widget that is running the drag.
    auto *region = new MultiAppDragRegionView(tile);
    QStringList log;
    MultiAppDragRegion value = regionSyncedDuringDrag(
        [&] {
            // The guard must answer yes for the tile as well as the region, since a screen
            // replaces the tile and may not know which child is dragging.
            QVERIFY(DragGuard::isDragInProgress(tile));
            QVERIFY(DragGuard::isDragInProgress(region));
            DragGuard::deleteLaterWhenIdle(tile);  // the screen's sync replaces the tile
        },
        [&] { log.append(tile ? "alive during the drag" : "deleted during the drag"); });
    value.onDragEnded = [&](const QStringList &, bool) { log.append(tile ? "alive at the end" : "deleted at the end"); };
    region->assign(value);
    tile->resize(100, 100);
    region->resize(100, 100);
    tile->show();
    QVERIFY(QTest::qWaitForWindowExposed(tile));

    QTest::mousePress(region, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(region, QPoint(30, 10));
    // Offscreen the drag is refused at once, so it has begun and ended inside the mouse move above
    // and both entries are already here.
    QCOMPARE(log, (QStringList{"alive during the drag", "alive at the end"}));
    QVERIFY(!DragGuard::isDragInProgress(tile));
    // The tile is still there to take this release, because its deletion waits for the
    // deferred-delete events sent next.
    QTest::mouseRelease(region, Qt::LeftButton, {}, QPoint(30, 10));
    // Deferred deletes normally wait for the event loop, so they are sent by hand to make the
    // outcome visible here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!tile);

    // Without a drag the widget goes at the next turn, as deleteLater() does.
    QPointer<QWidget> idle = new QWidget;
    DragGuard::deleteLaterWhenIdle(idle);
    QVERIFY(idle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!idle);
}

void DragRegionTest::coversItsTile()
{
    // A tile's region takes every press on it, however the tile grows or what it shows later.
    QWidget tile;
    auto *region = new MultiAppDragRegionView(&tile);
    region->coverParent();
    tile.resize(120, 80);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    // Added after the region, so it would normally be stacked above it and take the presses in its
    // corner.
    auto *badge = new QWidget(&tile);
    badge->setGeometry(90, 50, 30, 30);
    badge->show();
    tile.resize(160, 100);
    // The second point lies under the badge, and the third lies outside the first 120 by 80 size,
    // so the region must have stayed on top and grown with the tile.
    for (const QPoint point : {QPoint(1, 1), QPoint(100, 60), QPoint(150, 90)})
        QCOMPARE(tile.childAt(point), region);
}

QTEST_MAIN(DragRegionTest)
#include "tst_DragRegion.moc"
