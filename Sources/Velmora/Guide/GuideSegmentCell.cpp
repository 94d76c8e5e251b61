#include "GuideSegmentCell.h"


namespace velmora {

GuideSegmentCell::GuideSegmentCell(int index, QWidget *parent)
    : ChromeButton(Motion::immediate(), parent), m_index(index)
{
    // The track takes the pointer: its one geometry says which segment a click is on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void GuideSegmentCell::paintEvent(QPaintEvent *)
{
    // The bar is the track's drawing.
}

} // namespace velmora
