#include "DarkScrollArea.h"

#include "DarkScrollBar.h"

namespace velmora {

DarkScrollArea::DarkScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a Tab stop of its own: the controls inside take the focus, and it scrolls to them.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    DarkScrollBar::apply(this);
}

void DarkScrollArea::setContentWidget(QWidget *content)
{
    setWidget(content);
    content->setAutoFillBackground(false);
}

} // namespace velmora
