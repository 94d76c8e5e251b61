#include "FadeSwitch.h"

#include "AnimatedFlag.h"
#include "UnitInterval.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>

namespace velmora {

namespace {

QGraphicsOpacityEffect *fadeOf(QWidget *view)
{
    auto *effect = new QGraphicsOpacityEffect(view);
    effect->setEnabled(false);
    view->setGraphicsEffect(effect);
    return effect;
}

} // namespace

FadeSwitch::FadeSwitch(QWidget *first, QWidget *second, Motion motion, QWidget *parent)
    : QWidget(parent), m_first(first), m_second(second), m_firstFade(fadeOf(first)), m_secondFade(fadeOf(second)),
      m_flag(new AnimatedFlag(this, std::move(motion)))
{
    first->setParent(this);
    second->setParent(this);
    connect(m_flag, &AnimatedFlag::valueChanged, this, &FadeSwitch::apply);
    apply();
}

void FadeSwitch::showSecond(bool second)
{
    if (second == m_flag->isOn())
        return;
    m_flag->set(second);
    apply();
    updateGeometry();
}

QWidget *FadeSwitch::shown() const
{
    return m_flag->isOn() ? m_second : m_first;
}

qreal FadeSwitch::opacityOf(const QWidget *view) const
{
    const qreal second = unitInterval(m_flag->value());
    if (view == m_second)
        return second;
    return view == m_first ? 1 - second : 0;
}

void FadeSwitch::apply()
{
    for (auto [view, fade] : {std::pair{m_first, m_firstFade}, std::pair{m_second, m_secondFade}}) {
        const qreal opacity = opacityOf(view);
        // At rest no effect runs: a shown view draws directly.
        fade->setEnabled(opacity < 1);
        fade->setOpacity(opacity);
        view->setVisible(opacity > 0 || view == shown());
        // Clicks and the pointer belong to the view being shown, also while the other fades out.
        view->setAttribute(Qt::WA_TransparentForMouseEvents, view != shown());
    }
    shown()->raise();
}

QSize FadeSwitch::sizeHint() const
{
    return shown()->sizeHint();
}

QSize FadeSwitch::minimumSizeHint() const
{
    return shown()->minimumSizeHint();
}

void FadeSwitch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_first->setGeometry(rect());
    m_second->setGeometry(rect());
}

bool FadeSwitch::event(QEvent *event)
{
    // A view's own size wishes change with its texts: pass them on to the switch's layout.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

} // namespace velmora
