#include "BundleBaseName.h"

#include "AppPath.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

QString bundleBaseName(const QString &appPath)
{
    // A clean absolute path (every catalogue entry) has its file name after the last slash.
    const QString fileName = isCleanAbsolutePath(appPath) ? appPath.sliced(appPath.lastIndexOf(QLatin1Char('/')) + 1)
                                                          : QFileInfo(QDir::cleanPath(appPath)).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

} // namespace velmora
