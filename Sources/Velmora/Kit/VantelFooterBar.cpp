/*
 * Lays out the leading and trailing slots at the two ends of a fixed-height bar, and paints a
 * background with a top hairline unless the bar is seamless.
 */
#include "VantelFooterBar.h"

#include "BarSlot.h"
#include "Hairline.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QPainter>

namespace velmora {

namespace {
constexpr int barHeight = 40;
}

VantelFooterBar::VantelFooterBar(bool seamless, QWidget *parent)
    : BarSlots(parent), m_seamless(seamless)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    row->addWidget(leadingSlot());
    // The expanding spacer takes the spare width and so keeps the trailing slot at the right edge.
    row->addItem(new QSpacerItem(8, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(trailingSlot());
}

void VantelFooterBar::setSeamless(bool seamless)
{
    if (seamless == m_seamless)
        return;
    m_seamless = seamless;
    update();
}

void VantelFooterBar::paintEvent(QPaintEvent *)
{
    if (m_seamless)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), VT::footerBg());
    // Drawn after the fill, which covers the whole rectangle and would hide the line.
    Hairline::paint(painter, QRectF(0, 0, width(), Hairline::thickness));
}

} // namespace velmora
