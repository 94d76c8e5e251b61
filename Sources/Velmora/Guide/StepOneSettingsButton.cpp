/*
 * Paints a wide two-state button by hand: mark, title, refocus hint, keycap and arrow over a light
 * or dark surface. setContent() stores the state and refreshes tooltip, shadow, size and picture.
 * paintEvent() and updateShadow() both blend between a rest and a hover look by the same hover
 * value. Padding and title font depend on the pinned flag and have to agree between sizeHint() and
 * paintEvent().
 */
#include "StepOneSettingsButton.h"

#include "Blend.h"
#include "DropShadow.h"
#include "KeycapLabel.h"
#include "KitFont.h"
#include "PlainText.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "TextAdvance.h"
#include "TextPainter.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {

constexpr qreal radius = 12;
constexpr qreal markSide = 19;
constexpr qreal spacing = 10;

QFont keycapFont(AppLanguage language)
{
    return KitFont::system(10, QFont::Medium, language);
}

QString keycapText()
{
    return KeycapLabel::withCommand(QStringLiteral("↩"));
}

} // namespace

StepOneSettingsButton::StepOneSettingsButton(QWidget *parent) : ChromeButton(Motion::easeOut(0.14), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The shadow is not drawn in paintEvent(), so it has to be renewed separately as the hover
    // value changes.
    connect(hoverFlag(), &AnimatedFlag::valueChanged, this, &StepOneSettingsButton::updateShadow);
    updateShadow();
}

void StepOneSettingsButton::setContent(const QString &title, const QString &refocusTitle, const QString &helpText,
                                       bool isOpened, bool isPinned)
{
    // The title goes to the inherited setter on every call, as it isn't part of the comparison
    // below.
    setTitleText(title);
    const bool changed = refocusTitle != m_refocusTitle || helpText != m_helpText || isOpened != m_opened
                      || isPinned != m_pinned;
    if (!changed)
        return;
    m_refocusTitle = refocusTitle;
    m_helpText = helpText;
    m_opened = isOpened;
    m_pinned = isPinned;
    setToolTip(PlainText::toolTip(helpText));
    setAccessibleDescription(helpText);
    updateShadow();
    // Pinning changes font size and padding, thus the size hint, so the layout has to ask again.
    updateGeometry();
    update();
}

qreal StepOneSettingsButton::outlineRadius() const
{
    return radius;
}

QFont StepOneSettingsButton::titleFont() const
{
    return KitFont::system(m_pinned ? 13 : 13.5, QFont::DemiBold, language());
}

QSize StepOneSettingsButton::sizeHint() const
{
    const qreal vertical = m_pinned ? 11 : 12;
    const qreal horizontal = m_pinned ? 14 : 16;
    const QFont font = titleFont();
    // With a 16 point text line the 19 point mark decides: 19 + 2 * 12 = 43, or 19 + 2 * 11 = 41
    // when pinned.
    const qreal height = std::max<qreal>(TextAdvance::height(font), markSide) + 2 * vertical;
    // Beyond padding, mark and title the width has a fixed 126 points; the refocus hint's length
    // does not count, so a long hint takes room from the title.
    const qreal width = 2 * horizontal + markSide + spacing + TextAdvance::width(font, title()) + 6 + 120;
    return QSize(qCeil(width), qCeil(height));
}

QSize StepOneSettingsButton::minimumSizeHint() const
{
    return QSize(160, sizeHint().height());
}

void StepOneSettingsButton::updateShadow()
{
    const qreal hover = unitInterval(hoverValue());
    // Once opened, the shadow is weaker, smaller and closer, which makes the button look less
    // raised.
    if (m_opened)
        DropShadow::apply(this, VT::black(Blend::mix(0.14, 0.24, hover)), 6, QPointF(0, 2));
    else
        DropShadow::apply(this, VT::black(Blend::mix(0.24, 0.34, hover)), 9, QPointF(0, 3.5));
}

void StepOneSettingsButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppLanguage lang = language();
    const qreal hover = unitInterval(hoverValue());
    const QRectF body = QRectF(rect());

    // Surface and rim.
    if (m_opened) {
        ShapePainter::fill(painter, body, radius, Blend::mix(VT::surfaceGradient(false), VT::surfaceGradient(true), hover));
        ShapePainter::strokeInside(painter, body, radius,
                                   Blend::mix(VT::specularRim(false), VT::specularRim(true), hover), 0.75);
    } else {
        ShapePainter::fill(painter, body, radius,
                           Blend::mix(VT::platinumGradient(false), VT::platinumGradient(true), hover));
        ShapePainter::strokeInside(painter, body, radius,
                                   VT::verticalGradient({VT::white(0.6), VT::white(0.08), Qt::transparent}), 0.75);
    }

    // Same paddings as in sizeHint(); the two must change together.
    const qreal horizontal = m_pinned ? 14 : 16;
    const QRectF content = body.adjusted(horizontal, 0, -horizontal, 0);
    const qreal centreY = content.center().y();

    // The step mark: "1" before the pane was opened, the window symbol after.
    const QRectF mark(content.left(), centreY - markSide / 2, markSide, markSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_opened ? VT::white(0.08) : VT::black(0.09));
    painter.drawEllipse(mark);
    if (m_opened)
        SymbolIcon::paint(painter, QRectF(mark.center() - QPointF(4.75, 4.75), QSizeF(9.5, 9.5)),
                          QStringLiteral("macwindow"), VT::textSecondary());
    else
        TextPainter::line(painter, mark, QStringLiteral("1"), KitFont::system(10.5, QFont::Bold, lang), VT::primaryInk(),
                          Qt::AlignCenter);

    // From the right edge: the arrow, the keycap, the refocus hint.
    qreal right = content.right();
    const QColor arrowColor = m_opened ? Blend::mix(VT::textSecondary(), VT::textPrimary(), hover)
                                       : VT::withOpacity(VT::primaryInk(), Blend::mix(0.72, 0.92, hover));
    const QRectF arrow(right - 11, centreY - 5.5, 11, 11);
    // Hover shifts the drawn arrow by up to 1.5 points to the right and up. The next position is
    // taken from the unshifted rectangle, so keycap and hint stay still.
    SymbolIcon::paint(painter, arrow.translated(1.5 * hover, -1.5 * hover), QStringLiteral("arrow.up.right"), arrowColor);
    right = arrow.left() - spacing;
    // Each part drawn from here on moves the right limit to 10 points before its own left edge;
    // when pinned, the keycap is skipped and the hint moves into its place.
    if (!m_pinned) {
        const QFont font = keycapFont(lang);
        const QString text = keycapText();
        const QSizeF size(TextAdvance::width(font, text) + 11, TextAdvance::height(font) + 4);
        const QRectF cap(right - size.width(), centreY - size.height() / 2, size.width(), size.height());
        ShapePainter::fill(painter, cap, 5, m_opened ? VT::white(0.065) : VT::black(0.07));
        TextPainter::line(painter, cap, text, font,
                          m_opened ? VT::white(0.54) : VT::withOpacity(VT::primaryInk(), 0.55), Qt::AlignCenter);
        right = cap.left() - spacing;
    }
    // Takes its full text width before the title is placed, so the title is what gives way.
    if (m_opened && !m_refocusTitle.isEmpty()) {
        const QFont font = KitFont::system(11.5, QFont::Medium, lang);
        const qreal width = TextAdvance::width(font, m_refocusTitle) + 1;
        const QRectF hint(right - width, content.top(), width, content.height());
        TextPainter::line(painter, hint, m_refocusTitle, font, Blend::mix(VT::textTertiary(), VT::textSecondary(), hover));
        right = hint.left() - spacing;
    }

    // The title takes what is left, after a gap of at least 6 points.
    const QRectF titleRect(mark.right() + spacing, content.top(), std::max<qreal>(0, right + spacing - 6 - mark.right() - spacing),
                           content.height());
    // The right limit already lies 10 points before the last part, so the title ends at right + 10
    // - 6. With content from 16 and a last part starting at 232, the mark ends at 35, the limit is
    // 222 and the title runs from 45 to 226.
    TextPainter::line(painter, titleRect, title(), titleFont(), m_opened ? VT::textPrimary() : VT::primaryInk());
}

} // namespace velmora
