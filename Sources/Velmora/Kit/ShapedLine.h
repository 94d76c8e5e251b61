#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace velmora {

// One line of plain text drawn exactly as QPainter::drawText(rect, flags | Qt::TextSingleLine,
// text) draws it, from a layout shaped once and remembered: shaping is most of what drawing a
// label costs, and a screen draws the same labels on every repaint. Remembered on the main thread
// only, and only for text drawText would lay out as it stands (no tabs, carriage returns or
// separators it rewrites, nor right-to-left text); `draw` returns false for any other and draws
// nothing. Either way the painter is left in `font`.
namespace ShapedLine {

bool draw(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, Qt::Alignment alignment);

} // namespace ShapedLine
} // namespace velmora
