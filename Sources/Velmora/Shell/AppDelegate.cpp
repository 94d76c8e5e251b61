#include "AppDelegate.h"

#include "AppCatalog.h"
#include "NotificationCenter.h"

#include <QDir>
#include <QUrl>

namespace velmora::AppDelegate {

namespace {
const QStringList valueOptions = {QStringLiteral("--lang"), QStringLiteral("--pane"), QStringLiteral("--select"),
                                  QStringLiteral("--mode")};
const QStringList flagOptions = {QStringLiteral("--pinned")};
} // namespace

QStringList documentArguments(const QStringList &arguments, const QString &workingDirectory)
{
    QStringList documents;
    const QDir base(workingDirectory);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (valueOptions.contains(argument)) {
            ++i;  // its value
            continue;
        }
        if (flagOptions.contains(argument) || argument.isEmpty())
            continue;
        documents.append(QDir::cleanPath(base.absoluteFilePath(argument)));
    }
    return documents;
}

QStringList documentsFromLaterLaunch(const QStringList &received)
{
    QStringList paths;
    for (const QString &document : received) {
        if (!document.isEmpty() && QDir::isAbsolutePath(document))
            paths.append(QDir::cleanPath(document));
    }
    return paths;
}

std::optional<QString> firstAppBundle(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (AppCatalog::isAppBundle(path))
            return path;
    }
    return std::nullopt;
}

void openDocuments(const QStringList &paths)
{
    if (const auto bundle = firstAppBundle(paths))
        NotificationCenter::shared().post(Notifications::openApp, QUrl::fromLocalFile(*bundle));
}

} // namespace velmora::AppDelegate
