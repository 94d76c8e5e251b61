#include "RootDrop.h"

#include "OwnDragMarker.h"

#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace velmora::RootDrop {

namespace {
QStringList localFiles(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}
} // namespace

bool accepts(const QMimeData *data)
{
    return !OwnDragMarker::isMarked(data) && !localFiles(data).isEmpty();
}

void load(const QMimeData *data, QObject *context, std::function<void(const QStringList &paths)> completion)
{
    // The drop's data dies with the drop event: read it now, hand it over later.
    QTimer::singleShot(0, context, [paths = localFiles(data), completion = std::move(completion)] { completion(paths); });
}

} // namespace velmora::RootDrop
