#include "AppPickerListView.h"

#include "AppPickerListModel.h"
#include "AppPickerRowDelegate.h"
#include "BottomScrollFadeMask.h"
#include "DarkScrollBar.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace velmora {

AppPickerListView::AppPickerListView(QWidget *parent)
    : QListView(parent), m_model(new AppPickerListModel(this)), m_delegate(new AppPickerRowDelegate(*m_model, this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    DarkScrollBar::apply(this);
    verticalScrollBar()->setSingleStep(20);
    BottomScrollFadeMask::apply(this, 16);
}

void AppPickerListView::setRows(const QList<AppPickerRow> &rows, AppLanguage language)
{
    m_delegate->setLanguage(language);
    m_model->setRows(rows);
    syncSelection();
    viewport()->update();
}

void AppPickerListView::syncSelection()
{
    int highlighted = -1;
    for (int i = 0; i < int(m_model->rows().size()); ++i) {
        if (m_model->row(i).isKeyboardSelected) {
            highlighted = i;
            break;
        }
    }
    const QModelIndex index = highlighted >= 0 ? m_model->index(highlighted) : QModelIndex();
    if (selectionModel()->currentIndex() == index && (!index.isValid() || selectionModel()->isSelected(index)))
        return;
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clear();
}

void AppPickerListView::centerOn(const QString &appPath)
{
    const int row = m_model->indexOf(appPath);
    if (row >= 0)
        scrollTo(m_model->index(row), QAbstractItemView::PositionAtCenter);
}

QRect AppPickerListView::rowRect(const QString &appPath) const
{
    const int row = m_model->indexOf(appPath);
    if (row < 0)
        return {};
    return AppPickerRowDelegate::rowRect(visualRect(m_model->index(row)), row).toAlignedRect();
}

QItemSelectionModel::SelectionFlags AppPickerListView::selectionCommand(const QModelIndex &index,
                                                                       const QEvent *event) const
{
    if (event)
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

void AppPickerListView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool onRow = index.isValid() && event->button() == Qt::LeftButton
        && AppPickerRowDelegate::rowRect(visualRect(index), index.row()).contains(event->position());
    QListView::mouseReleaseEvent(event);
    // The click may leave the screen (it opens the app's guide): nothing of this view runs after.
    if (onRow)
        emit appClicked(m_model->row(index.row()).appPath);
}

} // namespace velmora
