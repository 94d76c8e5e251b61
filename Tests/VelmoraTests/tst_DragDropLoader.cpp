// Dropped items to file paths: local files only, in the order given, handed over later, once.

#include "DropLoader.h"
#include "MultiAppDragRegionView.h"
#include "OwnDragMarker.h"

#include <QMimeData>
#include <QtTest>

using namespace velmora;

// Feeds hand-built mime data to the drop loader and checks which paths come back and when. The
// data-driven test turns each row's URI list into mime data, destroys that data right after the
// call, then waits for the callback's paths. The second test goes the other way: mime data built
// by the drag region must read back as the same paths and carry the own-drag mark, which a plain
// URL list lacks.
class DragDropLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void loadsLocalFiles_data();
    void loadsLocalFiles();
    void ownDragsAreMarked();
};

void DragDropLoaderTest::loadsLocalFiles_data()
{
    QTest::addColumn<QByteArray>("uriList");  // empty: a text-only drop
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two bundles, in order") << QByteArray("file:///Applications/Zed.app\r\nfile:///Applications/Arc.app\r\n")
                                           << QStringList{"/Applications/Zed.app", "/Applications/Arc.app"};
    QTest::newRow("mixed: web, mail and relative items are skipped")
        << QByteArray("https://example.com/A.app\r\nfile:///Users/me/Agent.app\r\nmailto:me@example.com\r\nB.app\r\n")
        << QStringList{"/Users/me/Agent.app"};
    QTest::newRow("escaped names") << QByteArray("file:///Applications/My%20Agent%20%26%20Co.app\r\n")
                                   << QStringList{"/Applications/My Agent & Co.app"};
    // A host in the URL rules the file out, with localhost as the exception: it still means this
    // machine.
    QTest::newRow("another machine's file is not here")
        << QByteArray("file://server/share/Agent.app\r\nfile://localhost/Applications/Local.app\r\n")
        << QStringList{"/Applications/Local.app"};
    QTest::newRow("text only") << QByteArray() << QStringList{};
}

void DragDropLoaderTest::loadsLocalFiles()
{
    QFETCH(QByteArray, uriList);
    QFETCH(QStringList, expected);
    auto mimeData = std::make_unique<QMimeData>();
    mimeData->setText(QStringLiteral("/Applications/Text.app"));
    // Without a URI list just the text path is left, so the "text only" row expects one delivery
    // of an empty list: the text is not taken for a path, and the callback still runs.
    if (!uriList.isEmpty())
        mimeData->setData(QStringLiteral("text/uri-list"), uriList);

    QList<QStringList> deliveries;
    DropLoader::loadURLs(mimeData.get(), [&](const QStringList &paths) { deliveries.append(paths); });
    mimeData.reset();  // the drop's data is gone once the drop event returns
    QVERIFY2(deliveries.isEmpty(), "handed over in a later turn, not inside the drop event");
    QTRY_COMPARE(deliveries.size(), 1);
    QCOMPARE(deliveries.first(), expected);
    // The wait above ends at the first delivery, so the event loop runs a little longer to let a
    // wrongly repeated one show up.
    QTest::qWait(20);
    QCOMPARE(deliveries.size(), 1);
}

void DragDropLoaderTest::ownDragsAreMarked()
{
    // The space in the second name must survive the trip into a file URL and back.
    const QStringList urls{"/Applications/A.app", "/Applications/B C.app"};
    std::unique_ptr<QMimeData> ours(MultiAppDragRegionView::mimeDataFor(urls));
    QCOMPARE(ours->urls().size(), 2);  // one item per URL
    QCOMPARE(DropLoader::localFilePaths(ours.get()), urls);
    QVERIFY(OwnDragMarker::isMarked(ours.get()));

    QMimeData theirs;
    theirs.setUrls({QUrl::fromLocalFile(urls.first())});
    QVERIFY(!OwnDragMarker::isMarked(&theirs));
    QVERIFY(!OwnDragMarker::isMarked(nullptr));
    QVERIFY(DropLoader::localFilePaths(nullptr).isEmpty());
}

QTEST_MAIN(DragDropLoaderTest)
#include "tst_DragDropLoader.moc"
