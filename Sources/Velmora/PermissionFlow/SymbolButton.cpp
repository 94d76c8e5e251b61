#include "SymbolButton.h"

#include "Blend.h"
#include "PlainText.h"
#include "SymbolIcon.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

SymbolButton::SymbolButton(const QString &symbol, qreal points, const QColor &color, QWidget *parent)
    : ChromeButton(Motion::easeOut(0.11), parent), m_symbol(symbol), m_points(points), m_color(color)
{
}

void SymbolButton::setHelp(const QString &help)
{
    setToolTip(PlainText::toolTip(help));
}

QSize SymbolButton::sizeHint() const
{
    const int edge = qCeil(m_points) + 4;
    return QSize(edge, edge);
}

void SymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF box(QRectF(rect()).center() - QPointF(m_points / 2, m_points / 2), QSizeF(m_points, m_points));
    SymbolIcon::paint(painter, box, m_symbol, Blend::mix(m_color, VT::textPrimary(), 0.5 * hoverValue()));
}

} // namespace velmora
