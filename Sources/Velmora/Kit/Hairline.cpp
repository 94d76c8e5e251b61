/*
 * Fills the line antialiased and hands the painter back with its render hints unchanged.
 */
#include "Hairline.h"

#include "VT.h"

#include <QPainter>

namespace velmora::Hairline {

void paint(QPainter &painter, const QRectF &line)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(line, VT::hairline());
    painter.restore();
}

} // namespace velmora::Hairline
