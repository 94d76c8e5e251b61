#include "StackLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace velmora::StackLayout {

namespace {
template <typename Layout>
Layout *stack(QWidget *host, int spacing)
{
    auto *layout = new Layout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

template <typename Layout>
QWidget *stackOf(int spacing, const QList<QWidget *> &items)
{
    auto *holder = new QWidget;
    Layout *layout = stack<Layout>(holder, spacing);
    for (QWidget *item : items)
        layout->addWidget(item);
    return holder;
}
} // namespace

QHBoxLayout *row(QWidget *host, int spacing)
{
    return stack<QHBoxLayout>(host, spacing);
}

QVBoxLayout *column(QWidget *host, int spacing)
{
    return stack<QVBoxLayout>(host, spacing);
}

QWidget *rowOf(int spacing, const QList<QWidget *> &items)
{
    return stackOf<QHBoxLayout>(spacing, items);
}

QWidget *columnOf(int spacing, const QList<QWidget *> &items)
{
    return stackOf<QVBoxLayout>(spacing, items);
}

} // namespace velmora::StackLayout
