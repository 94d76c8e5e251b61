#include "VantelFooterBar.h"

#include "BarSlot.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QPainter>

namespace velmora {

namespace {
constexpr int barHeight = 40;
}

VantelFooterBar::VantelFooterBar(bool seamless, QWidget *parent)
    : QWidget(parent), m_leading(new BarSlot(this)), m_trailing(new BarSlot(this)), m_seamless(seamless)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    row->addWidget(m_leading);
    row->addItem(new QSpacerItem(8, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_trailing);
}

void VantelFooterBar::setSeamless(bool seamless)
{
    if (seamless == m_seamless)
        return;
    m_seamless = seamless;
    update();
}

void VantelFooterBar::setLeading(QWidget *view)
{
    m_leading->setContent(view);
}

void VantelFooterBar::setTrailing(QWidget *view)
{
    m_trailing->setContent(view);
}

QWidget *VantelFooterBar::leading() const
{
    return m_leading->content();
}

QWidget *VantelFooterBar::trailing() const
{
    return m_trailing->content();
}

void VantelFooterBar::paintEvent(QPaintEvent *)
{
    if (m_seamless)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), VT::footerBg());
    painter.fillRect(QRectF(0, 0, width(), 0.5), VT::hairline());
}

} // namespace velmora
