/*
 * Draws a capsule button with a title and, when asked, a keycap to the right of it. sizeHint() and
 * paintEvent() measure with the same fonts, padding and spacing, so these values must change
 * together or the content no longer fits the capsule.
 */
#include "OpenSettingsButton.h"

#include "Blend.h"
#include "DropShadow.h"
#include "KeycapLabel.h"
#include "KitFont.h"
#include "PlainText.h"
#include "ShapePainter.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr qreal spacing = 5.5;
const QMarginsF keycapInsets(4.5, 1.5, 4.5, 1.5);
} // namespace

OpenSettingsButton::OpenSettingsButton(QWidget *parent) : ChromeButton(Motion::easeOut(0.13), parent)
{
    setFixedHeight(26);
    DropShadow::apply(this, VT::black(0.24), 5, QPointF(0, 2));
}

QString OpenSettingsButton::keycapText()
{
    return KeycapLabel::withCommand(QStringLiteral("\u21a9"));
}

void OpenSettingsButton::setHelp(const QString &help)
{
    setToolTip(PlainText::toolTip(help));
}

// The keycap takes part in sizeHint(), so the layout has to be told as well as the painter.
void OpenSettingsButton::setShowsKeycap(bool shows)
{
    if (shows == m_showsKeycap)
        return;
    m_showsKeycap = shows;
    updateGeometry();
    update();
}

QFont OpenSettingsButton::titleFont() const
{
    return KitFont::system(11.5, QFont::DemiBold, language());
}

QFont OpenSettingsButton::keycapFont() const
{
    return KitFont::system(9.5, QFont::Medium, language());
}

// The size of the keycap's box, text plus insets. paintEvent() takes the same insets off again to
// find the text's rectangle.
QSizeF OpenSettingsButton::keycapSize() const
{
    const QFontMetricsF metrics(keycapFont());
    return QSizeF(metrics.horizontalAdvance(keycapText()) + keycapInsets.left() + keycapInsets.right(),
                  metrics.height() + keycapInsets.top() + keycapInsets.bottom());
}

QSize OpenSettingsButton::sizeHint() const
{
    // The 22 is the 11 points of padding on each side that paintEvent() cuts off. A title 80.3
    // wide with a keycap 20 wide gives 127.8, rounded up to 128; the extra point makes 129 and
    // covers the one paintEvent() adds to the title's width. The keycap then ends at 117.8, inside
    // the content's edge at 118.
    qreal width = QFontMetricsF(titleFont()).horizontalAdvance(title()) + 22;
    if (m_showsKeycap)
        width += spacing + keycapSize().width();
    return QSize(qCeil(width) + 1, 26);
}

void OpenSettingsButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = rect();
    const qreal radius = ShapePainter::capsuleRadius(capsule);
    ShapePainter::fill(painter, capsule, radius, Blend::mix(VT::platinumGradient(false), VT::platinumGradient(true),
                                                            hoverValue()));
    ShapePainter::strokeInside(painter, capsule, radius,
                               VT::verticalGradient({VT::white(0.6), VT::white(0.08), Qt::transparent}), 0.65);
    const QRectF content = capsule.adjusted(11, 0, -11, 0);
    const qreal titleWidth = QFontMetricsF(titleFont()).horizontalAdvance(title()) + 1;
    TextPainter::line(painter, QRectF(content.left(), 0, titleWidth, height()), title(), titleFont(), VT::primaryInk());
    if (m_showsKeycap) {
        const QSizeF size = keycapSize();
        const QRectF cap(content.left() + titleWidth + spacing, (height() - size.height()) / 2, size.width(), size.height());
        ShapePainter::fill(painter, cap, 4, VT::black(0.08));
        TextPainter::line(painter, cap.marginsRemoved(keycapInsets), keycapText(), keycapFont(),
                          VT::withOpacity(VT::primaryInk(), 0.58), Qt::AlignCenter);
    }
}

} // namespace velmora
