/*
 * Builds the button's content as one row that serves both measuring and painting, so the size hint
 * and the drawn label come from the same symbol, title and keycap. Setters ignore an unchanged
 * value; the others request a new layout and a repaint, while the tint asks for a repaint alone.
 */
#include "FooterActionButton.h"

#include "Blend.h"
#include "KitFont.h"
#include "ShapePainter.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
const QMarginsF insets(10, 5, 10, 5);
}

FooterActionButton::FooterActionButton(const QString &title, const QString &symbol, const QString &keycap,
                                       bool prominent, std::optional<QColor> tint, QWidget *parent)
    : ChromeButton(Motion::easeOut(0.13), parent), m_symbol(symbol), m_keycap(keycap), m_prominent(prominent), m_tint(tint)
{
    setTitleText(title);
}

void FooterActionButton::changed()
{
    // The symbol, the keycap and the title's weight all enter the size hint, so the parent layout
    // has to ask for it again.
    updateGeometry();
    update();
}

void FooterActionButton::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    changed();
}

void FooterActionButton::setKeycap(const QString &keycap)
{
    if (keycap == m_keycap)
        return;
    m_keycap = keycap;
    changed();
}

void FooterActionButton::setProminent(bool prominent)
{
    if (prominent == m_prominent)
        return;
    m_prominent = prominent;
    changed();
}

void FooterActionButton::setTint(std::optional<QColor> tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    // Only colours depend on the tint, so the layout is left alone.
    update();
}

ContentRow FooterActionButton::label() const
{
    const qreal hover = hoverValue();
    ContentRow row(5);
    if (!m_symbol.isEmpty())
        row.symbol(m_symbol, 11, m_tint.value_or(m_prominent ? VT::coral() : VT::textSecondary()));
    // A tint wins over prominence, and hover brightens the title only when neither is set.
    const QColor titleColor = m_tint ? *m_tint
                            : m_prominent ? VT::textPrimary()
                                          : Blend::mix(VT::textSecondary(), VT::textPrimary(), hover);
    row.text(title(), KitFont::system(12, m_prominent ? QFont::DemiBold : QFont::Medium, language()), titleColor);
    if (!m_keycap.isEmpty())
        row.keycap(m_keycap);
    return row;
}

QSize FooterActionButton::sizeHint() const
{
    const QSizeF content = label().size();
    // Rounded up, since a size cut down to whole pixels could be narrower than the row.
    return QSize(qCeil(content.width() + insets.left() + insets.right()),
                 qCeil(content.height() + insets.top() + insets.bottom()));
}

void FooterActionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal hover = hoverValue();
    const QRectF capsule = rect();
    const qreal radius = ShapePainter::capsuleRadius(capsule);
    // A plain button has no visible fill at rest and gains one under the pointer.
    const QColor restingFill = m_prominent ? VT::white(0.065) : VT::white(0);
    const QColor hoveredFill = VT::white(m_prominent ? 0.13 : 0.08);
    ShapePainter::fill(painter, capsule, radius, Blend::mix(restingFill, hoveredFill, hover));
    if (m_prominent) {
        // Hover takes the border's opacity from 0.14 to 0.28, in white when there is no tint.
        ShapePainter::strokeInside(painter, capsule, radius,
                                   VT::withOpacity(m_tint.value_or(Qt::white), Blend::mix(0.14, 0.28, hover)), 0.6);
    }
    label().paint(painter, capsule.marginsRemoved(insets));
}

} // namespace velmora
