/*
 * Runs a modal folder dialog and returns the chosen paths. The dialog is set up first, its list
 * and tree views are switched to extended selection, and a handler then watches for entered
 * folders. Control leaves exec() in one of three ways: cancelled, accepted by entering a bundle,
 * or accepted with the button.
 */
#include "FileDialogAppChooser.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace velmora {

namespace {

bool isBundleFolder(const QString &path)
{
    return path.endsWith(QLatin1String(".app"), Qt::CaseInsensitive) && QFileInfo(path).isDir();
}

} // namespace

FileDialogAppChooser::FileDialogAppChooser(QWidget *parent)
    : m_parent(parent)
{
}

QStringList FileDialogAppChooser::chooseApps(const AppChooserRequest &request)
{
    QFileDialog dialog(m_parent, request.title);
    // The steps below need Qt's own widgets: a native panel has no child views whose selection
    // mode could be changed.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);  // bundles are folders; plain files cannot be chosen
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    dialog.setDirectory(QFileInfo(request.startDirectory).isDir() ? request.startDirectory : QDir::homePath());
    // The widget dialog takes its selection from its views: let them hold several folders.
    for (QAbstractItemView *view : dialog.findChildren<QAbstractItemView *>(QString(), Qt::FindChildrenRecursively)) {
        if (view->objectName() == QLatin1String("listView") || view->objectName() == QLatin1String("treeView"))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    QStringList entered;
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&dialog, &entered](const QString &folder) {
        if (!isBundleFolder(folder))
            return;
        entered = {QDir::cleanPath(folder)};
        // QFileDialog redeclares done() as protected, so the call goes through the public QDialog
        // one.
        static_cast<QDialog &>(dialog).done(QDialog::Accepted);
    });

    if (dialog.exec() != QDialog::Accepted)
        return {};
    // An entered bundle takes precedence over the views' selection and is returned alone.
    if (!entered.isEmpty())
        return entered;
    QStringList chosen;
    for (const QString &path : dialog.selectedFiles())
        chosen.append(QFileInfo(path).absoluteFilePath());
    return chosen;
}

} // namespace velmora
