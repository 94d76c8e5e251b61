#pragma once

#include <QList>

class QWidget;

namespace velmora {

// Tab order helpers. Qt keeps one focus chain per window in the order widgets joined it; a view
// that is filled later (a bar slot, a rebuilt screen) joins at the end, so the places that know
// the reading order put their controls in it themselves.
namespace FocusOrder {

// Shown, enabled and reachable with Tab.
bool takesTabFocus(const QWidget *widget);
// The widgets under `subtree` whose policy takes Tab focus (shown or not), in the window's
// focus-chain order.
QList<QWidget *> tabStops(const QWidget *subtree);
// Puts the widgets one after the other in the focus chain, where the first of them is now.
void chain(const QList<QWidget *> &order);
// The stop after (or before) `current` in `order` that takes Tab focus now, wrapping around,
// counted from the start (or end) when `current` is not in it; none when no stop takes it.
QWidget *step(const QList<QWidget *> &order, const QWidget *current, bool forward);

} // namespace FocusOrder
} // namespace velmora
