#include "DropShadow.h"
#include "ShadowUnderlay.h"
#include "VT.h"
#include "VantelButton.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QtTest>

using namespace velmora;

namespace {

// An opaque square with a small child that repaints itself, like a card holding a pulsing dot.
class Card : public QWidget {
public:
    explicit Card(QWidget *parent) : QWidget(parent), dot(new QWidget(this))
    {
        dot->setGeometry(10, 10, 6, 6);
        dot->setAutoFillBackground(true);
    }
    QWidget *dot;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// A window of `size` on black, so that a red shadow shows in its red channel alone.
void paintBlack(QWidget &window, QSize size)
{
    window.resize(size);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

// A square painted in one colour, like an icon.
class Square : public QWidget {
public:
    Square(QColor color, QWidget *parent) : QWidget(parent), m_color(color) {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_color); }

private:
    QColor m_color;
};

// The shadow blur written plainly, each pass down one column at a time: what the kit's faster
// blur must give pixel for pixel.
QImage plainShadow(const QImage &source, const QColor &color, qreal radius)
{
    const qreal ratio = source.devicePixelRatio();
    const int pad = qCeil(qMax<qreal>(0, radius) * ratio);
    const int width = source.width() + 2 * pad;
    const int height = source.height() + 2 * pad;
    QImage shape(width, height, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter(&shape).drawImage(QPoint(pad, pad), source);
    std::vector<float> alpha(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * width + x] = float(qAlpha(shape.pixel(x, y)));
    const auto blur = [](float *values, int count, int stride, int box) {
        std::vector<float> out(count);
        const auto at = [&](int i) { return values[std::clamp(i, 0, count - 1) * stride]; };
        float sum = 0;
        for (int i = -box; i <= box; ++i)
            sum += at(i);
        for (int i = 0; i < count; ++i) {
            out[i] = sum * (1.0f / float(2 * box + 1));
            sum += at(i + box + 1) - at(i - box);
        }
        for (int i = 0; i < count; ++i)
            values[i * stride] = out[i];
    };
    const int box = qMax(1, qRound(radius * ratio / 3));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            blur(alpha.data() + size_t(y) * width, width, 1, box);
        for (int x = 0; x < width; ++x)
            blur(alpha.data() + x, height, width, box);
    }
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float a = alpha[size_t(y) * width + x] / 255.0f * float(color.alphaF());
            result.setPixel(x, y, qRgba(qRound(color.red() * a), qRound(color.green() * a), qRound(color.blue() * a), qRound(255 * a)));
        }
    result.setDevicePixelRatio(ratio);
    return result;
}

} // namespace

class KitShadowTest : public QObject {
    Q_OBJECT

private slots:
    void blurMatchesThePlainOne_data();
    void blurMatchesThePlainOne();
    void shadowIsMadeOncePerOutline();
    void shadowFollowsItsWidget();
    void nestedShadowsDrawEachWidgetInPlace_data();
    void nestedShadowsDrawEachWidgetInPlace();
    void shadowedButtonIsDrawnOnceTheScreenFadeEnds();
};

void KitShadowTest::blurMatchesThePlainOne_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<QColor>("color");

    QTest::newRow("one pixel, the smallest box") << QSize(1, 1) << 1.0 << 0.4 << QColor(0, 0, 0, 115);
    QTest::newRow("wider than tall, box wider than the shape") << QSize(37, 3) << 1.0 << 16.0 << QColor(0, 0, 0, 255);
    QTest::newRow("taller than wide") << QSize(5, 41) << 1.0 << 8.0 << QColor(16, 185, 129, 153);
    QTest::newRow("an icon on a double-density screen") << QSize(128, 128) << 2.0 << 16.0 << QColor(0, 0, 0, 115);
}

void KitShadowTest::blurMatchesThePlainOne()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(qreal, radius);
    QFETCH(QColor, color);

    // A rounded shape with soft edges and a hole, so that every pass meets edges and partial alpha.
    QImage source(size, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    {
        QPainter painter(&source);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 120, 40, 230));
        painter.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(0.3, 0.3, -0.3, -0.3), size.width() / 4.0, size.height() / 4.0);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.drawEllipse(QRectF(QPointF(0, 0), size).center(), size.width() / 6.0, size.height() / 6.0);
    }
    source.setDevicePixelRatio(ratio);

    const QImage fast = DropShadow::image(source, color, radius);
    const QImage plain = plainShadow(source, color, radius);
    QCOMPARE(fast.size(), plain.size());
    QCOMPARE(fast.devicePixelRatio(), plain.devicePixelRatio());
    QVERIFY(fast == plain);
}

void KitShadowTest::shadowIsMadeOncePerOutline()
{
    QWidget window;
    paintBlack(window, QSize(200, 200));
    auto *card = new Card(&window);
    card->setGeometry(50, 50, 80, 60);
    DropShadow::apply(card, QColor(255, 0, 0), 8, QPointF(0, 6));
    auto *shadow = ShadowUnderlay::of(card);
    QVERIFY(shadow);

    // The shadow lies under the card's lower edge, the card itself on top of it.
    const QImage first = window.grab().toImage();
    QCOMPARE(shadow->shadowRenders(), 1);
    QVERIFY(qRed(first.pixel(90, 114)) > 0);
    QCOMPARE(first.pixelColor(90, 80), QColor(Qt::white));
    QCOMPARE(qRed(first.pixel(10, 10)), 0);

    // A child repainting again and again, or the whole window again, reuses the picture.
    for (int i = 0; i < 5; ++i) {
        card->dot->update();
        window.grab();
    }
    QCOMPARE(shadow->shadowRenders(), 1);
    QCOMPARE(window.grab().toImage(), first);

    // Another size, colour or outline makes it again.
    card->resize(100, 60);
    window.grab();
    QCOMPARE(shadow->shadowRenders(), 2);
    DropShadow::apply(card, QColor(0, 255, 0), 8, QPointF(0, 6));
    window.grab();
    QCOMPARE(shadow->shadowRenders(), 3);
    DropShadow::outlineChanged(card);
    window.grab();
    QCOMPARE(shadow->shadowRenders(), 4);

    // No radius: no shadow at all.
    DropShadow::apply(card, QColor(0, 255, 0), 0, QPointF());
    QVERIFY(!ShadowUnderlay::of(card));
    QCOMPARE(window.grab().toImage().pixel(90, 114), qRgb(0, 0, 0));
}

// The shadow goes where its widget goes: moved, hidden and shown, stacked anew, placed by a
// layout after the shadow was given, and gone with it.
void KitShadowTest::shadowFollowsItsWidget()
{
    QWidget window;
    paintBlack(window, QSize(300, 200));
    auto *card = new Card(nullptr);
    DropShadow::apply(card, QColor(255, 0, 0), 8, QPointF(0, 6));
    auto *row = new QHBoxLayout(&window);
    row->addWidget(card);
    row->setContentsMargins(50, 50, 170, 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto shadowBelow = [&] {
        const QImage shot = window.grab().toImage();
        return qRed(shot.pixel(card->geometry().center().x(), card->geometry().bottom() + 4)) > 0;
    };
    const auto redAnywhere = [&] {
        const QImage shot = window.grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qRed(shot.pixel(x, y)) > 0 && qRed(shot.pixel(x, y)) != 255)
                    return true;
        return false;
    };
    QVERIFY(shadowBelow());

    row->setContentsMargins(150, 20, 70, 120);
    row->activate();
    QVERIFY(shadowBelow());
    QCOMPARE(window.grab().toImage().pixel(90, 114), qRgb(0, 0, 0));  // not left where it was

    card->hide();
    QVERIFY(!redAnywhere());
    card->show();
    QVERIFY(shadowBelow());

    card->lower();
    auto *underlay = ShadowUnderlay::of(card);
    QVERIFY(window.children().indexOf(underlay) < window.children().indexOf(card));
    // Decoration: not there for a screen reader.
    QVERIFY(QAccessible::queryAccessibleInterface(underlay)->state().invisible);
    QVERIFY(shadowBelow());

    delete card;
    QVERIFY(!redAnywhere());
}

void KitShadowTest::nestedShadowsDrawEachWidgetInPlace_data()
{
    QTest::addColumn<bool>("fading");
    QTest::newRow("still") << false;
    QTest::newRow("while the screen fades in") << true;
}

// A shadowed icon on a shadowed card, as the drag cards and tiles have them: each is drawn once,
// where it lies, in what the window itself paints (a grab paints another way).
void KitShadowTest::nestedShadowsDrawEachWidgetInPlace()
{
    QFETCH(bool, fading);
    QTest::failOnWarning(QRegularExpression("QPainter"));
    QWidget window;
    window.resize(200, 200);
    auto *screen = new Square(Qt::black, &window);
    screen->setGeometry(window.rect());
    if (fading) {
        auto *fade = new QGraphicsOpacityEffect(screen);
        fade->setOpacity(0.99);
        screen->setGraphicsEffect(fade);
    }
    auto *card = new Square(Qt::white, screen);
    card->setGeometry(40, 40, 120, 100);
    DropShadow::apply(card, QColor(255, 0, 0), 8, QPointF(0, 6));
    auto *icon = new Square(Qt::blue, card);
    icon->setGeometry(30, 20, 20, 20);
    DropShadow::apply(icon, QColor(0, 255, 0), 4, QPointF(0, 2));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();

    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    auto near = [&](QPoint at, QColor expected) {
        const QColor seen = shot.pixelColor(at);
        return qAbs(seen.red() - expected.red()) < 8 && qAbs(seen.green() - expected.green()) < 8
            && qAbs(seen.blue() - expected.blue()) < 8;
    };
    QVERIFY(near({80, 70}, Qt::blue));           // the icon, where it lies
    QVERIFY(near({125, 95}, Qt::white));         // not moved by its position once more
    QVERIFY(near({45, 45}, Qt::white));          // the card, where it lies
    QVERIFY(qRed(shot.pixel(100, 143)) > 20);    // the card's shadow below it
}

// A screen fades in with an effect around it that goes at the end: the buttons' own shadows
// must not leave the buttons undrawn then.
void KitShadowTest::shadowedButtonIsDrawnOnceTheScreenFadeEnds()
{
    QWidget window;
    window.resize(300, 120);
    auto *screen = new Square(Qt::black, &window);
    screen->setGeometry(window.rect());
    auto *row = new QHBoxLayout(screen);
    auto *button = new VantelButton(VantelPrimaryButtonStyle{VT::primaryFill(), VT::primaryFill(), {}}, {});
    button->setTitle(QStringLiteral("Set Up Another App"));
    row->addWidget(button);
    auto *fade = new QGraphicsOpacityEffect(screen);
    fade->setOpacity(0.5);
    screen->setGraphicsEffect(fade);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    screen->setGraphicsEffect(nullptr);
    window.repaint();
    QTest::qWait(50);
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const QPoint inside = button->geometry().topLeft() + QPoint(6, button->height() / 2);
    QVERIFY2(shot.pixelColor(inside).lightness() > 150, qPrintable(shot.pixelColor(inside).name()));
}

QTEST_MAIN(KitShadowTest)
#include "tst_KitShadow.moc"
