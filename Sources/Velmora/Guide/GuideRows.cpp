/*
 * Builds margin-free horizontal rows, either on a given widget or on a new holder.
 */
#include "GuideRows.h"

#include <QHBoxLayout>
#include <QWidget>

namespace velmora::GuideRows {

QHBoxLayout *rowLayout(QWidget *owner, int spacing)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

QWidget *rowOf(const QList<QWidget *> &widgets, int spacing)
{
    auto *holder = new QWidget;
    QHBoxLayout *row = rowLayout(holder, spacing);
    for (QWidget *widget : widgets)
        row->addWidget(widget, 0, Qt::AlignVCenter);
    // Adding the widgets reparented them to the holder, which itself has no parent yet.
    return holder;
}

} // namespace velmora::GuideRows
