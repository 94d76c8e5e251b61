#pragma once

#include <QList>
#include <Qt>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace velmora {

// The screens' plain stacks: a row or a column without margins, `spacing` points apart.
namespace StackLayout {

QHBoxLayout *row(QWidget *host, int spacing);
QVBoxLayout *column(QWidget *host, int spacing);
// A new widget holding `items` in a row, or in a column, each placed with `alignment`.
QWidget *rowOf(int spacing, const QList<QWidget *> &items, Qt::Alignment alignment = {});
QWidget *columnOf(int spacing, const QList<QWidget *> &items, Qt::Alignment alignment = {});

} // namespace StackLayout
} // namespace velmora
