#include "FocusOrder.h"

#include <QWidget>

namespace velmora::FocusOrder {

bool takesTabFocus(const QWidget *widget)
{
    return widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
        && widget->isVisibleTo(widget->window());
}

QList<QWidget *> tabStops(const QWidget *subtree)
{
    QList<QWidget *> stops;
    if (!subtree)
        return stops;
    // Walk the whole (circular) chain once, starting at the subtree.
    QWidget *start = const_cast<QWidget *>(subtree);
    QWidget *widget = start;
    do {
        if (widget != subtree && subtree->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus))
            stops.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);
    return stops;
}

void chain(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QWidget *step(const QList<QWidget *> &order, const QWidget *current, bool forward)
{
    const qsizetype count = order.size();
    qsizetype index = order.indexOf(const_cast<QWidget *>(current));
    if (index < 0)
        index = forward ? count - 1 : 0;  // so that the first step lands on the first (last) stop
    for (qsizetype n = 1; n <= count; ++n) {
        QWidget *candidate = order[(index + (forward ? n : count - n)) % count];
        if (takesTabFocus(candidate))
            return candidate;
    }
    return nullptr;
}

} // namespace velmora::FocusOrder
