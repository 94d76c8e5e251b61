#include "BatchHeroDragCard.h"
#include "FooterActionButton.h"
#include "HeroAppDragCard.h"
#include "KitFont.h"
#include "OneLineLabel.h"
#include "PlainParagraph.h"
#include "PlainText.h"
#include "TopChromeCapsuleButton.h"
#include "TriggerPromptBox.h"
#include "VantelButton.h"
#include "VantelTopBar.h"

#include <QLabel>
#include <QTextDocument>
#include <QtTest>
#include <functional>

using namespace velmora;

namespace {

using MakeWidget = std::function<QWidget *(const QString &text)>;

QFont testFont()
{
    return KitFont::system(13, QFont::Normal, AppLanguage::en);
}

QImage rendered(QWidget *widget)
{
    widget->resize(widget->sizeHint().expandedTo(QSize(360, 80)));
    return widget->grab().toImage();
}

} // namespace

Q_DECLARE_METATYPE(MakeWidget)

class KitTextTest : public QObject {
    Q_OBJECT
private slots:
    void helperEscapes_data();
    void helperEscapes();
    void widgetsShowMarkupAsText_data();
    void widgetsShowMarkupAsText();
    void buttonTitlesMakeNoMnemonic();
};

void KitTextTest::helperEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("ampersand") << "Tom & Jerry" << "Tom && Jerry";
    QTest::newRow("mnemonic look-alike") << "&Save&&Quit" << "&&Save&&&&Quit";
    QTest::newRow("bold tag") << "<b>bold</b>" << "<b>bold</b>";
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
    QVERIFY(Qt::mightBeRichText(tip));
    QTextDocument document;
    document.setHtml(tip);
    QCOMPARE(document.toPlainText(), text);

    QLabel label;
    PlainText::setLabel(&label, text);
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.text(), text);
}

void KitTextTest::widgetsShowMarkupAsText_data()
{
    QTest::addColumn<MakeWidget>("make");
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
    QVERIFY(rendered(plain.get()) != rendered(tagged.get()));
}

void KitTextTest::buttonTitlesMakeNoMnemonic()
{
    FooterActionButton footer("&Save");
    VantelButton primary(VantelSecondaryButtonStyle{}, "Fish & &Chips");
    QVERIFY(footer.shortcut().isEmpty());
    QVERIFY(primary.shortcut().isEmpty());
    QCOMPARE(footer.title(), "&Save");
    QCOMPARE(primary.accessibleName(), "Fish & &Chips");
}

QTEST_MAIN(KitTextTest)
#include "tst_KitText.moc"
