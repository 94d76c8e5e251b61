#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

namespace velmora {

// What a drag region does: where its URLs come from and whom it tells. A screen hands a fresh value
// to its MultiAppDragRegionView on every sync, so the view always calls the latest closures. The
// callbacks may be left empty. URLs are absolute file paths (app identities).
struct MultiAppDragRegion {
    // Asked only when a drag starts; an answer without an absolute path starts nothing (empty and
    // relative paths are left out of the drag).
    std::function<QStringList()> urlsProvider = [] { return QStringList(); };
    std::function<void(bool entered)> onHoverChange;
    std::function<void(bool began)> onDragStateChange;
    // A press released without becoming a drag, with the release's modifier keys.
    std::function<void(Qt::KeyboardModifiers)> onClick;
    // Once per drag, after onDragStateChange(false): the dragged URLs and whether the target accepted them.
    std::function<void(const QStringList &urls, bool accepted)> onDragEnded;
};

// A region that always drags one fixed URL.
struct AppDragRegion : MultiAppDragRegion {
    explicit AppDragRegion(const QString &url)
    {
        urlsProvider = [url] { return QStringList{url}; };
    }
};

} // namespace velmora
