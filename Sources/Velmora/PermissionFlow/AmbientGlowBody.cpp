/*
 * Keeps the glow child as wide as the widget and as tall as its own size hint, under its siblings
 * and transparent to the mouse.
 */
#include "AmbientGlowBody.h"

#include "AmbientDarkGlow.h"

namespace velmora {

AmbientGlowBody::AmbientGlowBody(QWidget *parent) : QWidget(parent), m_glow(new AmbientDarkGlow(Qt::white, this))
{
    m_glow->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_glow->lower();
}

void AmbientGlowBody::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_glow->setGeometry(0, 0, width(), m_glow->sizeHint().height());
    m_glow->lower();
}

} // namespace velmora
