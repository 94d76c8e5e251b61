/*
 * Holds the picker's rows and announces changes to the view as narrowly as it can. setRows
 * compares the app paths first, then either resets the model or signals single rows.
 */
#include "AppPickerListModel.h"

namespace velmora {

namespace {
// Compares position by position, so the same apps in another order count as different.
bool sameApps(const QList<AppPickerRow> &a, const QList<AppPickerRow> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).appPath != b.at(i).appPath)
            return false;
    }
    return true;
}
} // namespace

void AppPickerListModel::setRows(const QList<AppPickerRow> &rows)
{
    // A reset makes the view drop its selection and current index, so it is kept for a changed set
    // or order of apps. If only the second of three rows differs, the loop below emits one
    // dataChanged, for row 1.
    if (!sameApps(m_rows, rows)) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    // Both lists have the same length here, so the index is valid in each.
    for (int i = 0; i < int(rows.size()); ++i) {
        if (rows.at(i) == m_rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        emit dataChanged(index(i), index(i));
    }
}

int AppPickerListModel::indexOf(const QString &appPath) const
{
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (m_rows.at(i).appPath == appPath)
            return i;
    }
    return -1;
}

int AppPickerListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent must report zero rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AppPickerListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const AppPickerRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.appName;
    case Qt::AccessibleTextRole:
        return row.accessibleText();
    case Qt::AccessibleDescriptionRole:
        return row.badgeText();
    case Qt::ToolTipRole:
        return {};
    default:
        return {};
    }
}

} // namespace velmora
