#include "ReadingOrderFocus.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace velmora::ReadingOrderFocus {

QList<QWidget *> order(const QList<QWidget *> &parts)
{
    QList<QWidget *> result;
    for (QWidget *part : parts) {
        if (!part || !part->isVisible())
            continue;
        QList<QWidget *> controls;
        for (QWidget *child : part->findChildren<QWidget *>()) {
            if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() && child->isVisibleTo(part)
                && !child->isWindow())
                controls.append(child);
        }
        QList<std::pair<QPoint, QWidget *>> placed;
        placed.reserve(controls.size());
        for (QWidget *control : controls)
            placed.append({control->mapTo(part, QPoint(0, 0)), control});
        std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) {
            return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
        });
        for (const auto &entry : placed)
            result.append(entry.second);
    }
    return result;
}

bool move(const QList<QWidget *> &parts, bool forward)
{
    const QList<QWidget *> controls = order(parts);
    if (controls.isEmpty())
        return false;
    const qsizetype current = controls.indexOf(QApplication::focusWidget());
    qsizetype next;
    if (current < 0)
        next = forward ? 0 : controls.size() - 1;
    else
        next = (current + (forward ? 1 : controls.size() - 1)) % controls.size();
    controls.at(next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace velmora::ReadingOrderFocus
