#include "GuideSegmentCell.h"

#include "ShapePainter.h"
#include "VT.h"

#include <QPainter>

namespace velmora {

GuideSegmentCell::GuideSegmentCell(int index, QWidget *parent) : QAbstractButton(parent), m_index(index)
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GuideSegmentCell::paintEvent(QPaintEvent *)
{
    // The bar is the track's; a focused cell shows its ring.
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(0.75, 3, -0.75, -3);
    ShapePainter::strokeInside(painter, ring, ShapePainter::capsuleRadius(ring), VT::withOpacity(VT::textPrimary(), 0.7), 1.25);
}

} // namespace velmora
