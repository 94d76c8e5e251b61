#include "ChromeButtonAccessible.h"

#include "ChromeButton.h"
#include "PlainText.h"

namespace velmora {

ChromeButtonAccessible::ChromeButtonAccessible(ChromeButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

ChromeButton *ChromeButtonAccessible::button() const
{
    return static_cast<ChromeButton *>(widget());
}

QString ChromeButtonAccessible::helpText() const
{
    return PlainText::fromToolTip(button()->toolTip());
}

QAccessible::Role ChromeButtonAccessible::role() const
{
    if (button()->opensMenu())
        return QAccessible::ButtonMenu;
    return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
}

QAccessible::State ChromeButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isCheckable() && button()->isChecked();
    state.pressed = button()->isDown();
    state.hasPopup = button()->opensMenu();
    return state;
}

QString ChromeButtonAccessible::text(QAccessible::Text kind) const
{
    const ChromeButton *b = button();
    switch (kind) {
    case QAccessible::Name:
        if (!b->accessibleName().isEmpty())
            return b->accessibleName();
        if (!b->title().isEmpty())
            return b->title();
        return helpText();  // a button that shows only a symbol is named by its help
    case QAccessible::Description:
        if (!b->accessibleDescription().isEmpty())
            return b->accessibleDescription();
        // Said once: not again when it already serves as the name.
        return b->accessibleName().isEmpty() && b->title().isEmpty() ? QString() : helpText();
    case QAccessible::Help:
        return helpText();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QStringList ChromeButtonAccessible::actionNames() const
{
    QStringList names;
    if (button()->isEnabled())
        names << (button()->isCheckable() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
}

void ChromeButtonAccessible::doAction(const QString &actionName)
{
    if (!button()->isEnabled())
        return;
    if (actionName == pressAction() || actionName == toggleAction())
        button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace velmora
