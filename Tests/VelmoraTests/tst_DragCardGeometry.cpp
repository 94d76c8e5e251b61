// Derived geometry of the drag cards: the hero card's name and status pill in a narrow card, and
// the drag image's shape that needs no compositor.

#include "AppLanguageEnvironment.h"
#include "HeroAppDragCard.h"
#include "MultiAppDragRegionView.h"
#include "RedragButton.h"

#include <QtTest>

using namespace velmora;

Q_DECLARE_METATYPE(std::optional<QSizeF>)

class DragCardGeometryTest : public QObject {
    Q_OBJECT
private slots:
    // The pill keeps its size right after the name; the name gives way (elided) first.
    void nameRow_data()
    {
        QTest::addColumn<qreal>("lineWidth");
        QTest::addColumn<qreal>("nameWidth");
        QTest::addColumn<std::optional<QSizeF>>("pill");
        QTest::addColumn<qreal>("shownName");
        QTest::addColumn<qreal>("pillLeft");
        const QSizeF pill(60, 16);
        QTest::newRow("room for both") << 300.0 << 100.0 << std::optional(pill) << 100.0 << 106.0;
        QTest::newRow("name elided") << 120.0 << 100.0 << std::optional(pill) << 54.0 << 60.0;
        QTest::newRow("only the pill fits") << 50.0 << 100.0 << std::optional(pill) << 0.0 << 6.0;
        QTest::newRow("no pill") << 80.0 << 100.0 << std::optional<QSizeF>() << 80.0 << 0.0;
    }
    void nameRow()
    {
        QFETCH(qreal, lineWidth);
        QFETCH(qreal, nameWidth);
        QFETCH(std::optional<QSizeF>, pill);
        QFETCH(qreal, shownName);
        QFETCH(qreal, pillLeft);
        const QRectF line(0, 10, lineWidth, 20);
        const HeroAppDragCard::NameRow row = HeroAppDragCard::layoutNameRow(line, nameWidth, pill, 6);
        QCOMPARE(row.name.width(), shownName);
        QCOMPARE(row.name.left(), 0.0);
        if (pill) {
            QCOMPARE(row.pill.left(), pillLeft);
            QCOMPARE(row.pill.width(), pill->width());
        } else {
            QVERIFY(row.pill.isEmpty());
        }
    }

    // A granted card in the pinned panel's width: its pill is as wide as in a wide card, and the
    // name shrinks to the room left, short of the trailing button.
    void narrowCardKeepsThePill()
    {
        QWidget host;
        AppLanguageEnvironment::set(&host, AppLanguage::en);
        HeroAppDragCardInputs in;
        in.appURL = QStringLiteral("/Applications/Agent.app");
        in.appName = QStringLiteral("A rather long application name that will not fit");
        in.targetPermissionTitle = QStringLiteral("Accessibility");
        in.isGranted = true;
        in.isPinned = true;
        auto *card = new HeroAppDragCard(in, &host);
        card->resize(900, 88);
        const HeroAppDragCard::NameRow wide = card->nameRow();
        card->resize(392, 88);  // the 424-point panel less its margins
        const HeroAppDragCard::NameRow narrow = card->nameRow();
        QVERIFY(!wide.pill.isEmpty());
        QCOMPARE(narrow.pill.width(), wide.pill.width());
        QVERIFY(narrow.name.width() < wide.name.width());
        QCOMPARE(narrow.pill.left(), narrow.name.right() + 6);
        // Nothing of the row runs under the trailing element.
        // The re-drag button ends the row, inside the pinned card's 16-point padding.
        QVERIFY(narrow.pill.right() <= card->width() - 16 - card->redragButton()->sizeHint().width());
    }

    // Every pixel of the drag image is opaque or clear: at least half covered becomes opaque, its
    // edge blended onto the ground; less than half becomes clear.
    void solidShape_data()
    {
        QTest::addColumn<QRgb>("pixel");  // premultiplied
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("opaque stays") << qRgba(200, 100, 50, 255) << qRgba(200, 100, 50, 255);
        QTest::newRow("clear stays") << qRgba(0, 0, 0, 0) << qRgba(0, 0, 0, 0);
        QTest::newRow("faint goes") << qRgba(40, 40, 40, 100) << qRgba(0, 0, 0, 0);
        QTest::newRow("edge on the ground") << qRgba(100, 0, 0, 153) << qRgba(100 + 20 * 102 / 255, 40 * 102 / 255, 60 * 102 / 255, 255);
    }
    void solidShape()
    {
        QFETCH(QRgb, pixel);
        QFETCH(QRgb, expected);
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        // Read and written as stored, premultiplied.
        reinterpret_cast<QRgb *>(image.scanLine(0))[0] = pixel;
        const QImage solid = MultiAppDragRegionView::solidShape(image, QColor(20, 40, 60));
        QCOMPARE(reinterpret_cast<const QRgb *>(solid.constScanLine(0))[0], expected);
    }
};

QTEST_MAIN(DragCardGeometryTest)
#include "tst_DragCardGeometry.moc"
