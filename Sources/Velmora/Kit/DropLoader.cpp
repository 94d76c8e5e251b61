#include "DropLoader.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>

namespace velmora::DropLoader {

namespace {
// A file URL that names another machine ("file://host/path") is not a file here.
bool isLocalFile(const QUrl &url)
{
    return url.isValid() && url.isLocalFile()
        && (url.host().isEmpty() || url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0);
}
} // namespace

QStringList localFilePaths(const QMimeData *mimeData)
{
    QStringList paths;
    if (!mimeData || !mimeData->hasUrls())
        return paths;
    for (const QUrl &url : mimeData->urls()) {
        if (!isLocalFile(url))
            continue;
        QUrl here = url;
        here.setHost(QString());  // "file://localhost/..." names this machine
        const QString path = here.toLocalFile();
        if (path.startsWith(QLatin1Char('/')))
            paths.append(path);
    }
    return paths;
}

void loadURLs(const QMimeData *mimeData, std::function<void(const QStringList &paths)> completion)
{
    if (!completion)
        return;
    QStringList paths = localFilePaths(mimeData);
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        completion(paths);  // no event loop to defer to; still exactly once
        return;
    }
    QMetaObject::invokeMethod(
        app, [completion = std::move(completion), paths = std::move(paths)] { completion(paths); },
        Qt::QueuedConnection);
}

} // namespace velmora::DropLoader
