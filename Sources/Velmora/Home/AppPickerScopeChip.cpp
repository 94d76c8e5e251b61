/*
 * Sizes a chip for its label and paints only that label, in a weight and colour that follow
 * whether the chip is current. setCurrent moves the flag and the button's checked state together,
 * so what is painted and what a screen reader hears agree.
 */
#include "AppPickerScopeChip.h"

#include "KitFont.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
// Used by sizeHint only: painting centres the label in the whole chip, so these set the chip's
// size and not the text's position.
const QMarginsF insets(10, 4.5, 10, 4.5);
}

AppPickerScopeChip::AppPickerScopeChip(AppPickerScope scope, QWidget *parent)
    : ChromeButton(Motion::easeOut(0.12), parent), m_scope(scope)
{
    setCheckable(true);
}

void AppPickerScopeChip::setCurrent(bool current)
{
    m_current = current;
    setChecked(current);
    updateGeometry();
    update();
}

QFont AppPickerScopeChip::labelFont() const
{
    return KitFont::system(11.5, m_current ? QFont::DemiBold : QFont::Medium, language());
}

QSize AppPickerScopeChip::sizeHint() const
{
    // Sized for the bolder face, so the row does not shift as the current chip changes.
    const QFontMetricsF metrics(KitFont::system(11.5, QFont::DemiBold, language()));
    return QSize(qCeil(metrics.horizontalAdvance(title()) + insets.left() + insets.right()),
                 qCeil(metrics.height() + insets.top() + insets.bottom()));
}

void AppPickerScopeChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TextPainter::line(painter, QRectF(rect()).adjusted(0, 0, 1, 0), title(), labelFont(),
                      m_current ? VT::textPrimary() : VT::textSecondary(), Qt::AlignCenter);
}

} // namespace velmora
