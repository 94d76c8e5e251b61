#include "BarSlot.h"

#include "DragGuard.h"

#include <QHBoxLayout>

namespace velmora {

BarSlot::BarSlot(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    hide();
}

void BarSlot::setContent(QWidget *content)
{
    if (content == m_content)
        return;
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
        // It may be the sender of the signal that got us here, or hold a drag that still runs.
        DragGuard::deleteLaterWhenIdle(m_content);
    }
    m_content = content;
    if (content) {
        layout()->addWidget(content);
        content->show();
    }
    setVisible(content != nullptr);
}

} // namespace velmora
