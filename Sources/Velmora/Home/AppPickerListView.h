#pragma once

#include "AppLanguage.h"
#include "AppPickerRow.h"

#include <QListView>

namespace velmora {

class AppPickerListModel;
class AppPickerRowDelegate;
class RowHoverFade;

// The app picker's scrolling list: one painted row per app (a thousand apps are a thousand model
// rows, not widgets), faded out at the bottom. A click on a row reports its app; the highlighted
// row is the list's selection, so a screen reader hears which row is active. The list never takes
// the keyboard focus: the screen's keys move the highlight.
class AppPickerListView final : public QListView {
    Q_OBJECT
public:
    explicit AppPickerListView(QWidget *parent = nullptr);

    AppPickerListModel *listModel() const { return m_model; }
    void setRows(const QList<AppPickerRow> &rows, AppLanguage language);
    // Brings the row of the app into the vertical middle, at once.
    void centerOn(const QString &appPath);
    // The rectangle of a row's click area, in viewport coordinates.
    QRect rowRect(const QString &appPath) const;
    // The app whose row the pointer is over (its eased hover look); empty when none.
    QString hoveredApp() const;

signals:
    void appClicked(const QString &appPath);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    // The selection is the screen's highlight; pointer presses leave it alone.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override;

private:
    void syncSelection();
    // The row under `point` (viewport coordinates) is the hovered one.
    void hoverAt(const QPoint &point);

    AppPickerListModel *m_model;
    AppPickerRowDelegate *m_delegate;
    RowHoverFade *m_hover;
};

} // namespace velmora
