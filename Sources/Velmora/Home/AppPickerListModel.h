#pragma once

#include "AppPickerRow.h"

#include <QAbstractListModel>
#include <QList>

namespace velmora {

// The app picker's rows for a list view. A new set of rows with the same apps in the same order
// only repaints the rows that changed; any other change resets the list (cheap for a view whose
// delegate paints every row).
class AppPickerListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(const QList<AppPickerRow> &rows);
    const QList<AppPickerRow> &rows() const { return m_rows; }
    const AppPickerRow &row(int index) const { return m_rows.at(index); }
    // The row of an app identity, or -1.
    int indexOf(const QString &appPath) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<AppPickerRow> m_rows;
};

} // namespace velmora
