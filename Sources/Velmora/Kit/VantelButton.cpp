/*
 * Draws a push button in one of two styles held in a variant. Font, insets and colours come from
 * the current style through std::visit, while the shadow and background, which the styles offer
 * differently, are chosen by checking which one is held. label() builds the same row for measuring
 * and for painting, so sizeHint() leaves room for what paintEvent() draws. Hover and press reach
 * the styles as one ButtonBodyState.
 */
#include "VantelButton.h"

#include "ContentRow.h"
#include "DropShadow.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr qreal pressedScale = 0.985;
constexpr qreal labelSpacing = 6;
constexpr qreal bodyRadius = 10;  // both styles' rounded rectangle
} // namespace

VantelButton::VantelButton(const Style &style, const QString &title, const QString &symbol, QWidget *parent)
    : ChromeButton(Motion::easeOut(0.14), parent), m_style(style), m_symbol(symbol)
{
    setTitleText(title);
    // Only the press value drives the shadow, because the primary style's shadow() reads pressed
    // and not hovered.
    connect(pressFlag(), &AnimatedFlag::valueChanged, this, &VantelButton::updateShadow);
    // The signal reports later changes only, so the resting shadow has to be set once here.
    updateShadow();
}

void VantelButton::setButtonStyle(const Style &style)
{
    // Works because both styles compare by value; an equal style causes no new layout or repaint.
    if (style == m_style)
        return;
    m_style = style;
    updateShadow();
    updateGeometry();
    update();
}

void VantelButton::setSymbol(const QString &symbol, qreal points)
{
    if (symbol == m_symbol && points == m_symbolPoints)
        return;
    m_symbol = symbol;
    m_symbolPoints = points;
    updateGeometry();
    update();
}

ButtonBodyState VantelButton::bodyState() const
{
    return ButtonBodyState{hoverValue(), pressValue()};
}

QFont VantelButton::labelFont() const
{
    return std::visit([this](const auto &style) { return style.labelFont(language()); }, m_style);
}

QMarginsF VantelButton::labelInsets() const
{
    return std::visit([](const auto &style) { return style.labelInsets(); }, m_style);
}

QColor VantelButton::labelColor() const
{
    return std::visit([this](const auto &style) { return style.labelColor(bodyState()); }, m_style);
}

ContentRow VantelButton::label() const
{
    ContentRow row(labelSpacing);
    if (!m_symbol.isEmpty())
        row.symbol(m_symbol, m_symbolPoints, labelColor());
    if (!title().isEmpty())
        row.text(title(), labelFont(), labelColor());
    return row;
}

void VantelButton::updateShadow()
{
    if (const auto *primary = std::get_if<VantelPrimaryButtonStyle>(&m_style)) {
        const auto shadow = primary->shadow(bodyState());
        DropShadow::apply(this, shadow.color, shadow.radius, shadow.offset);
    } else {
        // Also reached after a switch from primary to secondary, so the old style's shadow values
        // do not stay in force.
        DropShadow::apply(this, {}, 0, {});
    }
}

QSize VantelButton::sizeHint() const
{
    const QSizeF content = label().size();
    const QMarginsF insets = labelInsets();
    // Rounds up so that fractions are not cut off: content 40.2 wide with insets of 16 on both
    // sides gives 72.2, hence 73.
    return QSize(qCeil(content.width() + insets.left() + insets.right()),
                 qCeil(content.height() + insets.top() + insets.bottom()));
}

qreal VantelButton::outlineRadius() const
{
    return bodyRadius;
}

void VantelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ButtonBodyState state = bodyState();
    const QRectF body = rect();
    // Moving the origin to the centre and back makes the body shrink evenly towards its middle. At
    // pressed 0.5 the scale is 1 - 0.015 * 0.5 = 0.9925.
    painter.translate(body.center());
    const qreal scale = 1 - (1 - pressedScale) * state.pressed;
    painter.scale(scale, scale);
    painter.translate(-body.center());
    if (const auto *primary = std::get_if<VantelPrimaryButtonStyle>(&m_style)) {
        // Set before the background and the label, so a pressed primary button fades as a whole.
        painter.setOpacity(primary->opacity(state));
        primary->paintBackground(painter, body, state);
    } else {
        std::get<VantelSecondaryButtonStyle>(m_style).paintBackground(painter, body, state);
    }
    label().paint(painter, body.marginsRemoved(labelInsets()));
}

} // namespace velmora
