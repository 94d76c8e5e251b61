/*
 * Answers accessibility queries from the card's present state instead of keeping a copy, so no
 * flag here can go stale. Kinds of text and actions not handled here fall through to
 * QAccessibleWidget.
 */
#include "DragCardAccessible.h"

#include "DragCardBase.h"

namespace velmora {

DragCardAccessible::DragCardAccessible(DragCardBase *card) : QAccessibleWidget(card, QAccessible::Button) {}

DragCardBase *DragCardAccessible::card() const
{
    return static_cast<DragCardBase *>(widget());
}

QAccessible::State DragCardAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.movable = card()->isDraggable();
    state.pressed = card()->isDragging();
    return state;
}

QString DragCardAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        return card()->accessibleName();
    case QAccessible::Description:
        return card()->accessibleDescription();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QStringList DragCardAccessible::actionNames() const
{
    // The press action is listed only while the card can be dragged, matching activate(), which
    // does nothing otherwise.
    QStringList names;
    if (card()->isDraggable())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void DragCardAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        card()->activate();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace velmora
