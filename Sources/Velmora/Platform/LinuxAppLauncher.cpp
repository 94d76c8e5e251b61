/*
 * Finds the executable inside an application bundle and starts it, and hands files and folders to
 * the desktop as local file URLs. launchApp() relies on bundleExecutable() for the checks on the
 * bundle, so a bundle that fails one of them starts no process.
 */
#include "LinuxAppLauncher.h"

#include "AppPath.h"
#include "CoreError.h"
#include "PropertyList.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace velmora {

namespace {

// A name that stays inside "Contents/MacOS": one path component, not a step up.
bool isPlainFileName(const QString &name)
{
    // "../tool" is refused for its slash and ".." by the explicit comparison; a NUL could cut the
    // path short in a system call.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

} // namespace

std::optional<QString> LinuxAppLauncher::bundleExecutable(const QString &bundlePath)
{
    const QString bundle = standardizedPath(bundlePath);
    if (!QFileInfo(bundle).isDir())
        return std::nullopt;
    QVariant infoPlist;
    try {
        infoPlist = PropertyList::readFile(bundle + QStringLiteral("/Contents/Info.plist"));
    } catch (const CoreError &) {
        // An Info.plist that raises a CoreError means "not launchable" here; the error goes no
        // further.
        return std::nullopt;
    }
    const QVariant name = infoPlist.toMap().value(QStringLiteral("CFBundleExecutable"));
    // The type is checked first because toString() would also turn a number such as 42 into a
    // name. A missing key gives an invalid variant and fails here too.
    if (name.typeId() != QMetaType::QString || !isPlainFileName(name.toString()))
        return std::nullopt;
    const QString executable = bundle + QStringLiteral("/Contents/MacOS/") + name.toString();
    const QFileInfo info(executable);
    // Both tests are needed: a folder can carry execute permission as well.
    if (!info.isFile() || !info.isExecutable())
        return std::nullopt;
    return executable;
}

bool LinuxAppLauncher::launchApp(const QString &bundlePath)
{
    const auto executable = bundleExecutable(bundlePath);
    if (!executable)
        return false;
    return QProcess::startDetached(*executable, {standardizedPath(bundlePath)});
}

bool LinuxAppLauncher::revealInFileManager(const QString &path)
{
    // absolutePath() leaves off the last component, so "/apps/Foo.app" opens "/apps".
    const QString folder = QFileInfo(standardizedPath(path)).absolutePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool LinuxAppLauncher::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(standardizedPath(path)));
}

} // namespace velmora
