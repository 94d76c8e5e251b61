#include "FocusRing.h"

#include "ShapePainter.h"
#include "VT.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

namespace velmora {

namespace {
constexpr qreal ringWidth = 1.6;

bool isKeyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// The focus leaves for a while and comes back to the same control: a menu it opened, another
// window.
bool isPassingReason(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}
} // namespace

FocusRing *FocusRing::attach(QWidget *control, std::function<qreal()> outlineRadius)
{
    return new FocusRing(control, std::move(outlineRadius));
}

FocusRing::FocusRing(QWidget *control, std::function<qreal()> outlineRadius)
    : QWidget(control), m_control(control), m_outlineRadius(std::move(outlineRadius))
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    control->installEventFilter(this);
}

void FocusRing::follow()
{
    const bool shown = m_keyboardFocus && m_control->hasFocus();
    if (shown) {
        setGeometry(m_control->rect());
        raise();
    }
    setVisible(shown);
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (!isPassingReason(reason))
                m_keyboardFocus = isKeyboardReason(reason);
            follow();
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (!isPassingReason(reason))
                m_keyboardFocus = false;
            // Kept while a menu opened from the control is up.
            setVisible(m_keyboardFocus && reason == Qt::PopupFocusReason);
            break;
        }
        case QEvent::Resize:
        case QEvent::ChildAdded:
            if (isVisible()) {
                setGeometry(m_control->rect());
                raise();
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The platinum of the primary fill: it reads on the dark surfaces and on the light buttons'
    // edge alike, and stays apart from the white rims.
    ShapePainter::strokeInside(painter, rect(), m_outlineRadius ? m_outlineRadius() : 0,
                               VT::withOpacity(VT::primaryFillTop(), 0.92), ringWidth);
}

} // namespace velmora
