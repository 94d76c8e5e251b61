/*
 * Builds one flat focus list from the parts in the order given. A part that is a TabOrderScope
 * supplies its own list, taken as it is; for any other, focusable descendants are gathered, sorted
 * by top edge, cut into rows and sorted by left edge within each row.
 */
#include "ReadingOrderFocus.h"

#include "TabOrderScope.h"

#include <QWidget>
#include <algorithm>

namespace velmora::ReadingOrderFocus {

QList<QWidget *> order(const QList<QWidget *> &parts)
{
    QList<QWidget *> result;
    for (QWidget *part : parts) {
        if (!part || !part->isVisible())
            continue;
        if (auto *scope = dynamic_cast<const TabOrderScope *>(part)) {
            result += scope->tabOrder();
            continue;
        }
        QList<QWidget *> controls;
        for (QWidget *child : part->findChildren<QWidget *>()) {
            // Descendants at any depth count, but one that is a window of its own, such as a
            // popup, has no place in this part's layout.
            if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() && child->isVisibleTo(part)
                && !child->isWindow())
                controls.append(child);
        }
        // Rows: a control joins the row above while it starts before that row's bottom edge.
        QList<std::pair<QRect, QWidget *>> placed;
        placed.reserve(controls.size());
        for (QWidget *control : controls)
            placed.append({QRect(control->mapTo(part, QPoint(0, 0)), control->size()), control});
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto &a, const auto &b) { return a.first.top() < b.first.top(); });
        QList<QList<std::pair<QRect, QWidget *>>> rows;
        int rowBottom = 0;
        for (const auto &entry : placed) {
            // With tops and heights 0/20, 10/30 and 25/20, the second starts above 20 and moves
            // the row's bottom to 40, so the third joins as well; one starting at exactly 40 would
            // open a new row.
            if (rows.isEmpty() || entry.first.top() >= rowBottom) {
                rows.append(QList<std::pair<QRect, QWidget *>>());
                rowBottom = entry.first.bottom() + 1;
            } else {
                rowBottom = std::max(rowBottom, entry.first.bottom() + 1);
            }
            rows.last().append(entry);
        }
        for (auto &row : rows) {
            std::stable_sort(row.begin(), row.end(),
                             [](const auto &a, const auto &b) { return a.first.left() < b.first.left(); });
            for (const auto &entry : row)
                result.append(entry.second);
        }
    }
    return result;
}

} // namespace velmora::ReadingOrderFocus
