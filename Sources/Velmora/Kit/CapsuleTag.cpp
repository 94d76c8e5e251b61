#include "CapsuleTag.h"

#include "ShapePainter.h"

#include <QPainter>

namespace velmora {

QSizeF CapsuleTag::size() const
{
    return content.size().grownBy(insets);
}

void CapsuleTag::paint(QPainter &painter, const QRectF &rect) const
{
    const QSizeF tagSize = size();
    const QRectF box(rect.left(), rect.top() + (rect.height() - tagSize.height()) / 2, tagSize.width(), tagSize.height());
    ShapePainter::fill(painter, box, ShapePainter::capsuleRadius(box), fill);
    ShapePainter::strokeInside(painter, box, ShapePainter::capsuleRadius(box), border, borderWidth);
    content.paint(painter, box.marginsRemoved(insets));
}

} // namespace velmora
