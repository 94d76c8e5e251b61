/*
 * Checks two promises about text in the kit: what a caller passes in is shown literally, and text
 * drawn through TextPainter looks exactly like QPainter's own. The first is tested on the escaping
 * helpers, then on finished widgets by comparing pictures, and on buttons by looking for stray
 * shortcuts. The second paints the same line twice onto equal canvases, once with drawText as the
 * reference and once with TextPainter, and compares the pixels. Nothing is compared with stored
 * images, so the results do not depend on which fonts a machine has.
 */
#include "BatchHeroDragCard.h"
#include "FooterActionButton.h"
#include "HeroAppDragCard.h"
#include "KitFont.h"
#include "OneLineLabel.h"
#include "PlainParagraph.h"
#include "PlainText.h"
#include "TextPainter.h"
#include "TopChromeCapsuleButton.h"
#include "TriggerPromptBox.h"
#include "VantelButton.h"
#include "VantelTopBar.h"

#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QtTest>
#include <functional>

using namespace velmora;

namespace {

using MakeWidget = std::function<QWidget *(const QString &text)>;

// The language is fixed to English, so the font does not follow the language set on a widget.
QFont testFont()
{
    return KitFont::system(13, QFont::Normal, AppLanguage::en);
}

QImage rendered(QWidget *widget)
{
    // The larger value wins in each direction: a hint of 120 by 30 becomes 360 by 80. Two widgets
    // whose hints stay within that floor get equal sizes, so a difference between their images
    // comes from what is painted. grab() renders the widget without showing it.
    widget->resize(widget->sizeHint().expandedTo(QSize(360, 80)));
    return widget->grab().toImage();
}

} // namespace

// Test columns go through Qt's meta-type system, which has to know this type. The macro
// specializes a Qt template, so it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(MakeWidget)

class KitTextTest : public QObject {
    Q_OBJECT
private slots:
    void helperEscapes_data();
    void helperEscapes();
    void widgetsShowMarkupAsText_data();
    void widgetsShowMarkupAsText();
    void buttonTitlesMakeNoMnemonic();
    void rememberedLinesLookAsDrawn_data();
    void rememberedLinesLookAsDrawn();
    void elidedLinesLookAsDrawn();
};

void KitTextTest::helperEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("ampersand") << "Tom & Jerry" << "Tom && Jerry";
    // Each ampersand is doubled, also those that already stand in pairs: the three here become
    // six.
    QTest::newRow("mnemonic look-alike") << "&Save&&Quit" << "&&Save&&&&Quit";
    QTest::newRow("bold tag") << "<b>bold</b>" << "<b>bold</b>";
    // Titles are not HTML, so just the ampersand of the entity is doubled and angle brackets stay
    // as they are.
    QTest::newRow("entity") << "a &amp; b" << "a &&amp; b";
    QTest::newRow("line break") << "line 1\nline <2>" << "line 1\nline <2>";
}

void KitTextTest::helperEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QCOMPARE(PlainText::title(text), title);

    // Qt shows a tooltip as rich text when it looks like markup: ours always shows the text itself.
    const QString tip = PlainText::toolTip(text);
    // This must hold even for "Tom & Jerry". If Qt took the escaped tooltip for plain text, it
    // would show the entities themselves.
    QVERIFY(Qt::mightBeRichText(tip));
    QTextDocument document;
    document.setHtml(tip);
    // Reading the HTML back must give the original, line break included. A bare newline would
    // collapse to a space in HTML, so the helper has to turn it into markup.
    QCOMPARE(document.toPlainText(), text);

    QLabel label;
    PlainText::setLabel(&label, text);
    // A QLabel's default format guesses from the content whether it is markup. With the format
    // fixed to plain text nothing needs escaping, and text() returns the string unchanged.
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.text(), text);
}

void KitTextTest::widgetsShowMarkupAsText_data()
{
    // The column holds a factory instead of a widget, because the test builds two widgets per row
    // with different texts.
    QTest::addColumn<MakeWidget>("make");
    // The cast matters: the value streamed into a row must have exactly the column's type, and a
    // bare lambda has a type of its own.
    QTest::newRow("one-line label") << MakeWidget([](const QString &t) -> QWidget * {
        return new OneLineLabel(t, testFont(), Qt::white);
    });
    QTest::newRow("paragraph") << MakeWidget([](const QString &t) -> QWidget * {
        return new PlainParagraph(t, testFont(), Qt::white, 2);
    });
    QTest::newRow("top bar title") << MakeWidget([](const QString &t) -> QWidget * { return new VantelTopBar(t); });
    QTest::newRow("footer button") << MakeWidget([](const QString &t) -> QWidget * { return new FooterActionButton(t); });
    QTest::newRow("primary button") << MakeWidget([](const QString &t) -> QWidget * {
        return new VantelButton(VantelPrimaryButtonStyle{}, t);
    });
    // The box takes two texts. This row and the next vary one each and hold the other constant, so
    // a failure points to one of them.
    QTest::newRow("prompt box prompt") << MakeWidget([](const QString &t) -> QWidget * {
        return new TriggerPromptBox(t, "Label", Qt::white, false);
    });
    QTest::newRow("prompt box label") << MakeWidget([](const QString &t) -> QWidget * {
        return new TriggerPromptBox("Prompt", t, Qt::white, false);
    });
    QTest::newRow("capsule button title") << MakeWidget([](const QString &t) -> QWidget * {
        return new TopChromeCapsuleButton("chevron.left", t);
    });
    QTest::newRow("hero card app name") << MakeWidget([](const QString &t) -> QWidget * {
        HeroAppDragCardInputs in;
        in.appURL = "/Applications/Agent.app";
        in.appName = t;
        in.targetPermissionTitle = "Camera";
        return new HeroAppDragCard(in);
    });
    QTest::newRow("batch card headline") << MakeWidget([](const QString &t) -> QWidget * {
        // The fields are filled by position, so a change in their order must be followed here.
        // This row leaves the subtitle out; the next one varies it under a constant headline.
        return new BatchHeroDragCard(BatchHeroDragCardInputs{{}, t, std::nullopt, "Camera", {}, false});
    });
    QTest::newRow("batch card subtitle") << MakeWidget([](const QString &t) -> QWidget * {
        return new BatchHeroDragCard(BatchHeroDragCardInputs{{}, "Agents", t, "Camera", {}, false});
    });
}

void KitTextTest::widgetsShowMarkupAsText()
{
    QFETCH(MakeWidget, make);
    // As markup, an empty tag draws nothing; as text, it shows.
    std::unique_ptr<QWidget> plain(make("Name"));
    std::unique_ptr<QWidget> tagged(make("<i></i>Name"));
    // If the tag were parsed, both widgets would draw "Name" and the images would be equal. Shown
    // as text, "<i></i>" adds visible characters.
    QVERIFY(rendered(plain.get()) != rendered(tagged.get()));
}

void KitTextTest::buttonTitlesMakeNoMnemonic()
{
    // Passed to Qt unescaped, "&Save" would ask for Alt+S and "&Chips" for Alt+C on platforms with
    // mnemonics.
    FooterActionButton footer("&Save");
    VantelButton primary(VantelSecondaryButtonStyle{}, "Fish & &Chips");
    QVERIFY(footer.shortcut().isEmpty());
    QVERIFY(primary.shortcut().isEmpty());
    // The doubling stays inside the button: title() and the accessible name give back what the
    // caller passed.
    QCOMPARE(footer.title(), "&Save");
    QCOMPARE(primary.accessibleName(), "Fish & &Chips");
}

void KitTextTest::rememberedLinesLookAsDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<qreal>("pixelRatio");
    const QFont label = KitFont::system(12.5, QFont::DemiBold, AppLanguage::en);
    const QFont small = KitFont::system(10.5, QFont::Normal, AppLanguage::en);
    const QFont japanese = KitFont::system(13, QFont::Medium, AppLanguage::ja);
    // Kept as an int because the column is one; rows that use Qt's flags directly cast them for
    // the same reason. The test turns the value back into Qt::Alignment.
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    // The box starts off the pixel grid on purpose, so any difference in rounding from drawText
    // shows up.
    QTest::newRow("left, centred") << "Open System Settings" << label << QRectF(4.5, 3.25, 220, 24) << left << 1.0;
    // Same text, font and box as the row before, with another pixel ratio: shaping remembered from
    // there must still come out right. The top edge at 3.25 now falls on pixel 6.5.
    QTest::newRow("left, at twice the pixels") << "Open System Settings" << label << QRectF(4.5, 3.25, 220, 24) << left << 2.0;
    QTest::newRow("centred") << "Granted" << small << QRectF(10, 0, 121.5, 30) << int(Qt::AlignCenter) << 1.0;
    QTest::newRow("right, trailing spaces") << "Step 2  " << small << QRectF(0, 2, 140, 20)
                                            << int(Qt::AlignRight | Qt::AlignVCenter) << 2.0;
    QTest::newRow("top and bottom") << "Bottom" << label << QRectF(2, 2, 150, 40) << int(Qt::AlignHCenter | Qt::AlignBottom)
                                    << 1.0;
    // The box is 8 high, less than a line of this font needs. drawText clips to the box, so the
    // remembered line must be cut at the same edges.
    QTest::newRow("taller than its box: clipped") << "Clipped" << label << QRectF(3, 6, 150, 8) << left << 1.0;
    QTest::newRow("Japanese") << "画面収録とシステム音声" << japanese << QRectF(1, 1, 260, 26) << left << 2.0;
    QTest::newRow("mixed scripts") << "Copilot: 画面収録 ✓" << japanese << QRectF(1, 1, 260, 26)
                                   << int(Qt::AlignCenter) << 1.0;
    QTest::newRow("an ampersand") << "Tom & Jerry" << label << QRectF(0, 0, 200, 24) << left << 1.0;
    QTest::newRow("right to left, left to drawText") << "שלום עולם" << label << QRectF(0, 0, 200, 24) << left << 1.0;
}

// A line drawn from its remembered shaping is the line drawText draws, pixel for pixel, and so
// is the same line drawn again.
void KitTextTest::rememberedLinesLookAsDrawn()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(QRectF, rect);
    QFETCH(int, alignment);
    QFETCH(qreal, pixelRatio);
    const auto draw = [&](const std::function<void(QPainter &)> &paint) {
        // At a ratio of 2 the canvas is 560 by 100 pixels, while the painter still works in the
        // 280 by 50 logical units the boxes are given in.
        QImage image((QSizeF(280, 50) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        // A new QImage has undefined content. Without the fill, the pixels around the text could
        // differ by chance.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        paint(painter);
        return image;
    };
    const QImage expected = draw([&](QPainter &painter) {
        painter.setFont(font);
        painter.drawText(rect, alignment | Qt::TextSingleLine, text);
    });
    // The second round can draw from what the first one remembered, so both filling and reusing
    // the memory are compared.
    for (int round = 0; round < 2; ++round) {
        const QImage drawn = draw([&](QPainter &painter) {
            TextPainter::line(painter, rect, text, font, Qt::white, Qt::Alignment(alignment));
        });
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, expected);
    }
}

// A line too long for its box is drawn elided, as drawText draws the elided text.
void KitTextTest::elidedLinesLookAsDrawn()
{
    const struct {
        QString text;
        QFont font;
        qreal pixelRatio;
    } cases[] = {
        {QStringLiteral("Allow Screen & System Audio Recording in System Settings"),
         KitFont::system(12.5, QFont::DemiBold, AppLanguage::en), 1.0},
        {QStringLiteral("画面収録とシステムオーディオ録音をシステム設定で許可"), KitFont::system(13, QFont::Medium, AppLanguage::ja),
         2.0},
    };
    // The box ends at 122.5 on a canvas 160 wide. The 37.5 units to its right would reveal text
    // that runs past the edge.
    const QRectF rect(2.5, 3, 120, 24);
    for (const auto &line : cases) {
        const auto draw = [&](const std::function<void(QPainter &)> &paint) {
            QImage image((QSizeF(160, 32) * line.pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(line.pixelRatio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setPen(Qt::white);
            paint(painter);
            return image;
        };
        const QString elided = QFontMetricsF(line.font).elidedText(line.text, Qt::ElideRight, rect.width());
        // Guards the test itself: if a machine's font were narrow enough for the line to fit,
        // nothing would be elided and the comparison would prove nothing.
        QVERIFY(elided != line.text);
        const QImage expected = draw([&](QPainter &painter) {
            painter.setFont(line.font);
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
        });
        for (int round = 0; round < 2; ++round) {
            const QImage drawn = draw([&](QPainter &painter) {
                // Gets the full line and has to shorten it by itself, whereas the reference was
                // given text that was already elided.
                TextPainter::line(painter, rect, line.text, line.font, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
            });
            QCOMPARE(drawn, expected);
        }
    }
}

QTEST_MAIN(KitTextTest)
#include "tst_KitText.moc"
