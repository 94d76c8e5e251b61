#include "ChromeButton.h"

#include "AppLanguageEnvironment.h"
#include "FocusRing.h"
#include "KeyActivation.h"
#include "KitAccessibility.h"
#include "ShapePainter.h"

#include <QEvent>
#include <QKeyEvent>

namespace velmora {

ChromeButton::ChromeButton(Motion hoverMotion, QWidget *parent)
    : QAbstractButton(parent), m_hover(new AnimatedFlag(this, std::move(hoverMotion))),
      m_press(new AnimatedFlag(this, Motion::easeOut(0.1)))
{
    KitAccessibility::install();
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    FocusRing::attach(this, [this] { return outlineRadius(); });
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

qreal ChromeButton::outlineRadius() const
{
    return ShapePainter::capsuleRadius(rect());
}

bool ChromeButton::event(QEvent *event)
{
    if (AppLanguageEnvironment::isLanguageEvent(event))
        retranslate();
    if (KeyActivation::claimsShortcut(event))
        return true;
    return QAbstractButton::event(event);
}

void ChromeButton::keyPressEvent(QKeyEvent *event)
{
    // Space is the button's own (pressed while held, clicked on release); Return clicks at once.
    if (KeyActivation::isReturn(event) && isEnabled()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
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
