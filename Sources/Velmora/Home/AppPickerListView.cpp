/*
 * Shows the picker's rows with a hover highlight and a selection driven by the row data. setRows
 * passes the language and rows on, then brings the selection and the hover into line with them.
 * The selected row comes from isKeyboardSelected, and mouse events do not select. Hover is tracked
 * by app path through hoverAt, which runs on pointer moves, on scrolling and on new rows. A left
 * click released on a row leaves as appClicked.
 */
#include "AppPickerListView.h"

#include "AppPickerListModel.h"
#include "AppPickerRowDelegate.h"
#include "BottomScrollFadeMask.h"
#include "DarkScrollBar.h"
#include "RowHoverFade.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>

namespace velmora {

AppPickerListView::AppPickerListView(QWidget *parent)
    : QListView(parent), m_model(new AppPickerListModel(this)), m_delegate(new AppPickerRowDelegate(*m_model, this)),
      m_hover(new RowHoverFade(viewport()))
{
    m_delegate->setHoverFade(m_hover);
    setModel(m_model);
    setItemDelegate(m_delegate);
    // The view takes no keyboard focus; the keyboard's choice arrives in the rows instead.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, move events would come only while a button is held, and hover would not
    // follow the pointer.
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    DarkScrollBar::apply(this);
    verticalScrollBar()->setSingleStep(20);
    // Scrolling moves rows under a still pointer without a mouse move event, so the hover is
    // worked out again here.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (viewport()->underMouse())
            hoverAt(viewport()->mapFromGlobal(QCursor::pos()));
    });
    BottomScrollFadeMask::apply(this, 16);
}

void AppPickerListView::setRows(const QList<AppPickerRow> &rows, AppLanguage language)
{
    m_delegate->setLanguage(language);
    m_model->setRows(rows);
    // Has to follow the model update: a reset drops the selection, and the flags are read from the
    // new rows.
    syncSelection();
    // The rows moved under a still pointer.
    hoverAt(viewport()->underMouse() ? viewport()->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1));
    // When only the language changed the model emits nothing, so the whole viewport is repainted.
    viewport()->update();
}

QString AppPickerListView::hoveredApp() const
{
    return m_hover->hovered();
}

// indexAt answers for the whole item cell, so the point is also tested against the delegate's
// rowRect; beside that rectangle no app is hovered. The (-1, -1) passed by setRows lies outside
// the rows and clears the hover too.
void AppPickerListView::hoverAt(const QPoint &point)
{
    const QModelIndex index = indexAt(point);
    const bool onRow = index.isValid() && index.row() < m_model->rowCount()
        && AppPickerRowDelegate::rowRect(visualRect(index), index.row()).contains(point);
    m_hover->setHovered(onRow ? m_model->row(index.row()).appPath : QString());
}

void AppPickerListView::mouseMoveEvent(QMouseEvent *event)
{
    hoverAt(event->position().toPoint());
    QListView::mouseMoveEvent(event);
}

// Leaving the viewport brings no further move event, so the hover is cleared here.
bool AppPickerListView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        m_hover->setHovered(QString());
    return QListView::viewportEvent(event);
}

// Takes the first row flagged isKeyboardSelected and makes it both current and selected; with no
// flagged row the selection is cleared.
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
    // Being current is not enough, since a row can be current without being selected; such a row
    // still needs the call below.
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

// The result is in viewport coordinates and rounded outward to whole pixels; an unknown path gives
// a null rectangle.
QRect AppPickerListView::rowRect(const QString &appPath) const
{
    const int row = m_model->indexOf(appPath);
    if (row < 0)
        return {};
    return AppPickerRowDelegate::rowRect(visualRect(m_model->index(row)), row).toAlignedRect();
}

// Input events reach this with an event and leave the selection alone. syncSelection passes its
// own flags to the selection model, so it is not affected.
QItemSelectionModel::SelectionFlags AppPickerListView::selectionCommand(const QModelIndex &index,
                                                                       const QEvent *event) const
{
    if (event)
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

void AppPickerListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The row is worked out before the base class handles the release. The signal then carries the
    // app's path, so a receiver does not depend on row numbers.
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool onRow = index.isValid() && event->button() == Qt::LeftButton
        && AppPickerRowDelegate::rowRect(visualRect(index), index.row()).contains(event->position());
    QListView::mouseReleaseEvent(event);
    // The click may leave the screen (it opens the app's guide): nothing of this view runs after.
    if (onRow)
        emit appClicked(m_model->row(index.row()).appPath);
}

} // namespace velmora
