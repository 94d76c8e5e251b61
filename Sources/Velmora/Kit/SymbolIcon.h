#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace velmora {

// Draws a symbol by name (see SymbolCatalog), tinted in one colour. `points` is the edge of the
// square the symbol fits into, in design points (logical pixels).
namespace SymbolIcon {

// Safe off the GUI thread.
QImage image(const QString &name, int pixelSize, const QColor &color);
// GUI thread only; cached per name, size, colour and pixel ratio.
QPixmap pixmap(const QString &name, qreal points, const QColor &color, qreal devicePixelRatio = 1.0);
QIcon icon(const QString &name, qreal points, const QColor &color);
// Draws into `rect` (centred square), at the painter's device pixel ratio.
void paint(QPainter &painter, const QRectF &rect, const QString &name, const QColor &color);

} // namespace SymbolIcon
} // namespace velmora
