#pragma once

#include "MultiAppDragRegion.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace velmora {

// Offscreen, QDrag::exec() returns at once; a real drag spins an event loop of its own, in which
// queued work (a screen's sync) runs and deferred deletions posted there are carried out. Called
// from a drag's start callback, this runs `duringTheDrag` inside such a loop.
inline void runInsideDragLoop(const std::function<void()> &duringTheDrag)
{
    QEventLoop dragLoop;
    QTimer::singleShot(0, &dragLoop, duringTheDrag);
    QTimer::singleShot(20, &dragLoop, &QEventLoop::quit);
    dragLoop.exec();
}

// A region dragging one app whose drag, once begun, runs `sync` inside the drag's event loop and
// then `afterwards`, still during the drag.
inline MultiAppDragRegion regionSyncedDuringDrag(std::function<void()> sync, std::function<void()> afterwards)
{
    MultiAppDragRegion region;
    region.urlsProvider = [] { return QStringList{QStringLiteral("/Applications/A.app")}; };
    region.onDragStateChange = [sync = std::move(sync), afterwards = std::move(afterwards)](bool began) {
        if (!began)
            return;
        runInsideDragLoop(sync);
        afterwards();
    };
    return region;
}

} // namespace velmora
