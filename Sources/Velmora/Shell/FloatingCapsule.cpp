/*
 * Paints capsules with a gradient rim, approximates a shadow for them, and measures and draws a
 * symbol-and-text row. LabelRow's size() and paint() use the same insets and spacing, so a
 * rectangle of that size holds the row.
 */
#include "FloatingCapsule.h"

#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velmora::FloatingCapsule {

QList<QColor> noticeRim()
{
    return {VT::white(0.15), VT::white(0.07), VT::white(0.035)};
}

QList<QColor> overlayRim()
{
    return {VT::white(0.24), VT::white(0.11), VT::white(0.06)};
}

void paint(QPainter &painter, const QRectF &rect, const QList<QColor> &rim, qreal rimWidth)
{
    // Stays switched on for the caller's later drawing; paintShadow() restores the painter's state
    // instead.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = ShapePainter::capsuleRadius(rect);
    ShapePainter::fill(painter, rect, radius, VT::floatingChrome());
    ShapePainter::strokeInside(painter, rect, radius, VT::verticalGradient(rim), rimWidth);
}

void paintShadow(QPainter &painter, const QRectF &rect, const QColor &color, qreal radius, QPointF offset)
{
    // Rings that widen and fade approximate a blur of the shape's edge.
    constexpr int rings = 10;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF base = rect.translated(offset);
    // The widest ring comes first and the narrower ones overlap it, so the shade builds up
    // inwards. With a radius of 16 the spread falls from 16 points to 1.6.
    for (int i = rings; i >= 1; --i) {
        const qreal spread = radius * i / rings;
        const QRectF ring = base.adjusted(-spread, -spread, spread, spread);
        QColor layer = color;
        // For a colour of alpha 0.45 the outermost ring gets 0.45 / 10 * 1.6 * 0.1 = 0.0072 and
        // the innermost 0.072.
        layer.setAlphaF(color.alphaF() / rings * 1.6 * (1.0 - qreal(i - 1) / rings));
        painter.setBrush(layer);
        painter.drawPath(ShapePainter::roundedRect(ring, ShapePainter::capsuleRadius(ring)));
    }
    painter.restore();
}

QSizeF LabelRow::size() const
{
    const QFontMetricsF metrics(font);
    // With the default measures and a text 80 points wide, the width is 26 + 12 + 6 + 80 = 124.
    // The taller of symbol and text sets the height.
    return QSizeF(horizontalInset * 2 + symbolPoints + spacing + metrics.horizontalAdvance(text),
                  verticalInset * 2 + std::max(symbolPoints, metrics.height()));
}

void LabelRow::paint(QPainter &painter, const QRectF &capsule) const
{
    FloatingCapsule::paint(painter, capsule, rim, rimWidth);
    const QRectF content = capsule.adjusted(horizontalInset, verticalInset, -horizontalInset, -verticalInset);
    const QRectF symbolRect(content.left(), content.center().y() - symbolPoints / 2, symbolPoints, symbolPoints);
    SymbolIcon::paint(painter, symbolRect, symbol, symbolColor);
    TextPainter::line(painter, content.adjusted(symbolPoints + spacing, 0, 0, 0), text, font, textColor);
}

} // namespace velmora::FloatingCapsule
