#include "ChromeButton.h"

#include "AppLanguageEnvironment.h"

#include <QEvent>

namespace velmora {

ChromeButton::ChromeButton(Motion hoverMotion, QWidget *parent)
    : QAbstractButton(parent), m_hover(new AnimatedFlag(this, std::move(hoverMotion))),
      m_press(new AnimatedFlag(this, Motion::easeOut(0.1)))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::pressed, this, [this] { m_press->set(true); });
    connect(this, &QAbstractButton::released, this, [this] { m_press->set(false); });
}

void ChromeButton::setTitleText(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    setAccessibleName(title);
    updateGeometry();
    update();
}

AppLanguage ChromeButton::language() const
{
    return AppLanguageEnvironment::of(this);
}

bool ChromeButton::event(QEvent *event)
{
    if (AppLanguageEnvironment::isLanguageEvent(event))
        retranslate();
    return QAbstractButton::event(event);
}

void ChromeButton::enterEvent(QEnterEvent *event)
{
    m_hover->set(true);
    QAbstractButton::enterEvent(event);
}

void ChromeButton::leaveEvent(QEvent *event)
{
    m_hover->set(false);
    QAbstractButton::leaveEvent(event);
}

} // namespace velmora
