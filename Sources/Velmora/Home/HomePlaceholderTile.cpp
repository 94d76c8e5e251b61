/*
 * Paints a faint rounded square with a symbol at its centre, both scaled from one edge length that
 * also fixes the widget's size.
 */
#include "HomePlaceholderTile.h"

#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

HomePlaceholderTile::HomePlaceholderTile(qreal size, QWidget *parent) : QWidget(parent), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
}

void HomePlaceholderTile::setTileSize(qreal size)
{
    if (size == m_size)
        return;
    m_size = size;
    setFixedSize(sizeHint());
    update();
}

QSize HomePlaceholderTile::sizeHint() const
{
    // Rounded up so that a fractional tile is not cut off: a size of 27.5 gives a widget of 28.
    const int edge = qCeil(m_size);
    return QSize(edge, edge);
}

void HomePlaceholderTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(0, 0, m_size, m_size);
    // The corner keeps its proportion to the tile: radius 8 at size 30, 6.4 at size 24.
    ShapePainter::fill(painter, tile, m_size * 8 / 30, VT::white(0.065));
    const qreal symbol = m_size / 2;
    SymbolIcon::paint(painter, QRectF(tile.center() - QPointF(symbol, symbol) / 2, QSizeF(symbol, symbol)),
                      QStringLiteral("square.grid.2x2"), VT::textSecondary());
}

} // namespace velmora
