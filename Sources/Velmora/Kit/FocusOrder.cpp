/*
 * Flattens a subtree's focus chain into a list of stops and steps through such a list. tabStops()
 * selects by focus policy alone, so hidden and disabled widgets stay in the list; step() tests
 * takesTabFocus() at the moment of the move.
 */
#include "FocusOrder.h"

#include "TabOrderScope.h"

#include <QSet>
#include <QWidget>

namespace velmora::FocusOrder {

namespace {

// The outermost scope between `widget` and `subtree` (both excluded), if any.
QWidget *scopeOf(const QWidget *widget, const QWidget *subtree)
{
    QWidget *scope = nullptr;
    // The climb goes on after a match, so an outer scope replaces a nested one.
    for (QWidget *w = widget->parentWidget(); w && w != subtree; w = w->parentWidget()) {
        if (dynamic_cast<TabOrderScope *>(w))
            scope = w;
    }
    return scope;
}

} // namespace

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
    // A subtree that is itself a scope gives its order directly, without a walk.
    if (auto *scope = dynamic_cast<const TabOrderScope *>(subtree))
        return scope->tabOrder();
    QSet<QWidget *> scopesDone;
    // Walk the whole (circular) chain once, starting at the subtree.
    QWidget *start = const_cast<QWidget *>(subtree);
    QWidget *widget = start;
    do {
        if (widget != subtree && subtree->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus)) {
            if (QWidget *scope = scopeOf(widget, subtree)) {
                // The scope's block goes where the chain first meets one of its widgets; later
                // ones add nothing.
                if (!scopesDone.contains(scope)) {
                    scopesDone.insert(scope);
                    stops += dynamic_cast<TabOrderScope *>(scope)->tabOrder();
                }
            } else {
                stops.append(widget);
            }
        }
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);
    return stops;
}

QWidget *step(const QList<QWidget *> &order, const QWidget *current, bool forward)
{
    const qsizetype count = order.size();
    qsizetype index = order.indexOf(const_cast<QWidget *>(current));
    // With three stops, forward starts at 2 and tries (2 + 1) % 3 = 0; backward starts at 0 and
    // tries (0 + 2) % 3 = 2.
    if (index < 0)
        index = forward ? count - 1 : 0;  // so that the first step lands on the first (last) stop
    // The last round comes back to the starting index, so a sole stop can follow itself.
    for (qsizetype n = 1; n <= count; ++n) {
        QWidget *candidate = order[(index + (forward ? n : count - n)) % count];
        if (takesTabFocus(candidate))
            return candidate;
    }
    return nullptr;
}

} // namespace velmora::FocusOrder
