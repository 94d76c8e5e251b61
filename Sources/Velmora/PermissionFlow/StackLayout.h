#pragma once

#include <QList>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace velmora {

// The screens' plain stacks: a row or a column without margins, `spacing` points apart.
namespace StackLayout {

QHBoxLayout *row(QWidget *host, int spacing);
QVBoxLayout *column(QWidget *host, int spacing);
// A new widget holding `items` in a row, or in a column.
QWidget *rowOf(int spacing, const QList<QWidget *> &items);
QWidget *columnOf(int spacing, const QList<QWidget *> &items);

} // namespace StackLayout
} // namespace velmora
