#pragma once

#include <QList>

class QWidget;

namespace velmora {

// Tab order in reading order. Qt keeps one focus chain per window in the order widgets joined
// it, so a view filled later (a bar slot, a rebuilt screen) would come last; the window's Tab
// handling walks these stops instead, in which a TabOrderScope gives its own order.
namespace FocusOrder {

// Shown, enabled and reachable with Tab.
bool takesTabFocus(const QWidget *widget);
// The widgets under `subtree` whose policy takes Tab focus (shown or not): in the window's
// focus-chain order, each TabOrderScope below `subtree` as one block in its own order.
QList<QWidget *> tabStops(const QWidget *subtree);
// The stop after (or before) `current` in `order` that takes Tab focus now, wrapping around,
// counted from the start (or end) when `current` is not in it; none when no stop takes it.
QWidget *step(const QList<QWidget *> &order, const QWidget *current, bool forward);

} // namespace FocusOrder
} // namespace velmora
