/*
 * Passes each supplied view to the leading or trailing child slot, which takes ownership; a null
 * view empties and hides that slot.
 */
#include "BarSlots.h"

#include "BarSlot.h"

namespace velmora {

BarSlots::BarSlots(QWidget *parent) : QWidget(parent), m_leading(new BarSlot(this)), m_trailing(new BarSlot(this)) {}

void BarSlots::setLeading(QWidget *view)
{
    m_leading->setContent(view);
}

void BarSlots::setTrailing(QWidget *view)
{
    m_trailing->setContent(view);
}

QWidget *BarSlots::leading() const
{
    return m_leading->content();
}

QWidget *BarSlots::trailing() const
{
    return m_trailing->content();
}

} // namespace velmora
