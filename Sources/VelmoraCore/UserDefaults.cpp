/*
 * Builds the path of the user-defaults file and opens a settings store on it, after looking at
 * what sits there.
 */
#include "UserDefaults.h"

#include "RegularFileReader.h"

#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

#include <sys/stat.h>

namespace velmora {

QString UserDefaults::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Velmora/Velmora.ini");
}

std::unique_ptr<QSettings> UserDefaults::standard()
{
    const QString path = filePath();
    struct stat info {};
    // stat follows links, so a link is judged by its target. A file that does not exist yet leaves
    // `present` false and takes the normal way below.
    const bool present = ::stat(QFile::encodeName(path).constData(), &info) == 0;
    // The limit is inclusive: a file of exactly defaultMaxBytes is still used.
    if (present && (!S_ISREG(info.st_mode) || info.st_size > RegularFileReader::defaultMaxBytes)) {
        qWarning("User defaults %s are not a regular file of at most %lld bytes; using defaults for this run",
                 qPrintable(path), static_cast<long long>(RegularFileReader::defaultMaxBytes));
        // An empty file name keeps the values in memory and never touches the disk.
        return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

} // namespace velmora
