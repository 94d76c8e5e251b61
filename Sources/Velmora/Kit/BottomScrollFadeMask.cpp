#include "BottomScrollFadeMask.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QWidget>

namespace velmora {

BottomScrollFadeMask *BottomScrollFadeMask::apply(QWidget *widget, qreal height)
{
    return new BottomScrollFadeMask(widget, height);
}

BottomScrollFadeMask::BottomScrollFadeMask(QWidget *widget, qreal height)
    : QObject(widget), m_widget(widget), m_effect(new QGraphicsOpacityEffect(widget)), m_height(height)
{
    m_effect->setOpacity(1);
    widget->setGraphicsEffect(m_effect);
    widget->installEventFilter(this);
    updateMask();
}

bool BottomScrollFadeMask::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Resize)
        updateMask();
    return QObject::eventFilter(watched, event);
}

void BottomScrollFadeMask::setHeight(qreal height)
{
    if (height == m_height)
        return;
    m_height = height;
    updateMask();
}

void BottomScrollFadeMask::updateMask()
{
    const qreal total = m_widget->height();
    const qreal fadeTop = qMax<qreal>(0, total - m_height);
    QLinearGradient mask(0, fadeTop, 0, qMax<qreal>(total, fadeTop + 1));
    mask.setColorAt(0, QColor(0, 0, 0, 255));
    mask.setColorAt(0.45, QColor::fromRgbF(0, 0, 0, 0.6f));
    mask.setColorAt(1, QColor(0, 0, 0, 0));
    // Above the strip the gradient pads with its first stop: opaque.
    m_effect->setOpacityMask(mask);
}

} // namespace velmora
