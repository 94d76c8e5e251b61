#include "DarkScrollArea.h"

#include "DarkScrollBar.h"

namespace velmora {

DarkScrollArea::DarkScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    DarkScrollBar::apply(this);
}

void DarkScrollArea::setContentWidget(QWidget *content)
{
    setWidget(content);
    content->setAutoFillBackground(false);
}

} // namespace velmora
