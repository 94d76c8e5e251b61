/*
 * Compares the one running drag with a widget's subtree, to put off deletion until that drag ends.
 */
#include "DragGuard.h"

#include "MultiAppDragRegionView.h"

namespace velmora::DragGuard {

bool isDragInProgress(const QWidget *widget)
{
    const MultiAppDragRegionView *running = MultiAppDragRegionView::runningDrag();
    return widget && running && (running == widget || widget->isAncestorOf(running));
}

void deleteLaterWhenIdle(QWidget *widget)
{
    if (!widget)
        return;
    if (!isDragInProgress(widget)) {
        widget->deleteLater();
        return;
    }
    // With `widget` as the receiver, the connection disappears if the widget is destroyed before
    // the drag finishes.
    QObject::connect(MultiAppDragRegionView::runningDrag(), &MultiAppDragRegionView::dragFinished, widget,
                     &QObject::deleteLater, Qt::SingleShotConnection);
}

} // namespace velmora::DragGuard
