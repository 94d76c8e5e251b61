/*
 * Paints a disc in the mark's colour first and the tinted symbol over it, so the disc shows only
 * through the cut-out mark. The order matters: reversed, the disc would cover the symbol.
 */
#include "TwoToneSymbol.h"

#include "SymbolIcon.h"

#include <QPainter>

namespace velmora::TwoToneSymbol {

void paint(QPainter &painter, const QRectF &rect, const QString &symbol, const QColor &shape, const QColor &mark)
{
    const bool shield = symbol == QLatin1String("checkmark.shield.fill");
    const qreal edge = qMin(rect.width(), rect.height());
    // In a 100 by 100 rectangle the shield's disc is centred at y = 44 with radius 21; any other
    // symbol gets radius 30 at the centre. A larger disc could show outside the shape.
    const QPointF centre = rect.center() + QPointF(0, shield ? -0.06 * edge : 0);
    const qreal radius = (shield ? 0.21 : 0.3) * edge;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
    SymbolIcon::paint(painter, rect, symbol, shape);
}

} // namespace velmora::TwoToneSymbol
