/*
 * Turns short text descriptions into folders, empty files, links and application bundles on disk.
 * makeBundle() stores what xmlPlist() returns, while build() works through its lines in order and
 * stops at the first failure, leaving what it had made so far.
 */
#include "CatalogFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CatalogFixture {

bool build(const QString &base, const QStringList &layout)
{
    for (const QString &line : layout) {
        const qsizetype arrow = line.indexOf(QLatin1String(" -> "));
        const QString relative = arrow >= 0 ? line.left(arrow) : line;
        const QString path = QDir(base).filePath(relative);
        // cleanPath drops a trailing slash, so for "Dir/Name.app/" this makes only "Dir"; the
        // folder itself is made further down.
        if (!QDir().mkpath(QFileInfo(QDir::cleanPath(path)).absolutePath()))
            return false;
        if (arrow >= 0) {
            // Skips the four characters of " -> ". The target is passed on as written, so a
            // relative one stays relative and need not exist.
            if (!QFile::link(line.mid(arrow + 4), path))
                return false;
        } else if (relative.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return false;
        } else {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
    }
    return true;
}

QByteArray xmlPlist(const QVariantMap &info)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                     "<plist version=\"1.0\">\n<dict>\n";
    for (auto it = info.cbegin(); it != info.cend(); ++it) {
        // Escaping keeps a '<' or '&' in a key or value from being read as markup.
        xml += "  <key>" + it.key().toHtmlEscaped().toUtf8() + "</key>\n";
        xml += "  <string>" + it.value().toString().toHtmlEscaped().toUtf8() + "</string>\n";
    }
    return xml + "</dict>\n</plist>\n";
}

bool makeBundle(const QString &bundlePath, const QVariantMap &info)
{
    if (!QDir().mkpath(bundlePath + QStringLiteral("/Contents")))
        return false;
    QFile file(bundlePath + QStringLiteral("/Contents/Info.plist"));
    return file.open(QIODevice::WriteOnly) && file.write(xmlPlist(info)) >= 0;
}

QStringList under(const QString &base, const QStringList &relativePaths)
{
    QStringList paths;
    for (const QString &relative : relativePaths)
        paths.append(QDir(base).filePath(relative));
    return paths;
}

} // namespace CatalogFixture
