#include "GuideSegmentCell.h"

#include "FocusRing.h"
#include "ShapePainter.h"

namespace velmora {

GuideSegmentCell::GuideSegmentCell(int index, QWidget *parent) : QAbstractButton(parent), m_index(index)
{
    setFocusPolicy(Qt::TabFocus);
    // The track takes the pointer: its one geometry says which segment a click is on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FocusRing::attach(this, [this] { return ShapePainter::capsuleRadius(rect()); });
}

void GuideSegmentCell::paintEvent(QPaintEvent *)
{
    // The bar is the track's drawing.
}

} // namespace velmora
