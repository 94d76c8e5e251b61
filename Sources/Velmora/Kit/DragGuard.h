#pragma once

class QWidget;

namespace velmora {

// A drag spins the event loop inside its region's mouse handler, so a sync that runs meanwhile must
// neither destroy nor rebuild the widget that holds the region. Screens ask before replacing a
// widget and replace it through deleteLaterWhenIdle.
namespace DragGuard {

// True while a drag runs from `widget` or from a region inside it.
bool isDragInProgress(const QWidget *widget);

// deleteLater() now, or as soon as the drag running inside `widget` has ended.
void deleteLaterWhenIdle(QWidget *widget);

} // namespace DragGuard
} // namespace velmora
