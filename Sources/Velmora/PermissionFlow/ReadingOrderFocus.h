#pragma once

#include <QList>

class QWidget;

namespace velmora {

// Tab and Shift+Tab in reading order on a screen whose controls come and go (tiles are made as
// apps appear): the screen names its parts top to bottom, and within each part the controls
// that take Tab focus follow their places, row by row, left to right.
namespace ReadingOrderFocus {

QList<QWidget *> order(const QList<QWidget *> &parts);
// Moves the focus on from the focused control (from the first or last when none is focused),
// wrapping around; false when there is nothing to focus.
bool move(const QList<QWidget *> &parts, bool forward);

} // namespace ReadingOrderFocus
} // namespace velmora
