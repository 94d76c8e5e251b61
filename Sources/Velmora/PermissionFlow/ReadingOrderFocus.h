#pragma once

#include <QList>

class QWidget;

namespace velmora {

// The Tab order of a screen whose controls come and go (tiles are made as apps appear): the
// screen names its parts top to bottom; a part with an order of its own (a TabOrderScope, such as
// the top bar) keeps it, and in the others the shown controls that take Tab focus follow their
// places, row by row, left to right.
namespace ReadingOrderFocus {

QList<QWidget *> order(const QList<QWidget *> &parts);

} // namespace ReadingOrderFocus
} // namespace velmora
