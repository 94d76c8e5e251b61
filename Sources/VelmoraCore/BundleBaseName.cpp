#include "BundleBaseName.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

QString bundleBaseName(const QString &appPath)
{
    const QString fileName = QFileInfo(QDir::cleanPath(appPath)).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

} // namespace velmora
