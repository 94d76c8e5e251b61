/*
 * Draws a centred clear symbol whose colour moves from the tertiary to the secondary text colour
 * as the hover value rises.
 */
#include "SearchClearButton.h"

#include "Blend.h"
#include "SymbolIcon.h"
#include "VT.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr qreal symbolPoints = 14;
}

SearchClearButton::SearchClearButton(QWidget *parent) : ChromeButton(Motion::easeOut(0.12), parent)
{
    setCursor(Qt::ArrowCursor);
}

QSize SearchClearButton::sizeHint() const
{
    // 14 points of symbol plus 2 on each side, 18 in all.
    return QSize(int(symbolPoints) + 4, int(symbolPoints) + 4);
}

void SearchClearButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Halving the leftover space centres the symbol at whatever size the button gets.
    const QRectF box(QPointF(width() - symbolPoints, height() - symbolPoints) / 2, QSizeF(symbolPoints, symbolPoints));
    SymbolIcon::paint(painter, box, QStringLiteral("xmark.circle.fill"),
                      Blend::mix(VT::textTertiary(), VT::textSecondary(), hoverValue()));
}

} // namespace velmora
