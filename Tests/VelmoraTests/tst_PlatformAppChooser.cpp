/*
 * Drives a real modal file panel from inside its own event loop and checks which bundles it hands
 * back. Each test arms a polling timer through whenPanelIsReady and then calls chooseApps, which
 * blocks while the panel is open; the timer fires meanwhile, finds the panel as the active modal
 * widget and plays the test's clicks. The arming has to come first, because nothing after
 * chooseApps runs until the panel closes. The tests share one temporary folder, filled once before
 * the first of them.
 */
#include "FileDialogAppChooser.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QAbstractItemView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace velmora;

namespace {

// Runs `drive` on the open panel once it shows and its three bundles are listed in name order (the
// model sorts in the background; a range click before that spans the wrong rows); gives up
// (cancels the panel) after five seconds.
void whenPanelIsReady(const QString &folder, std::function<void(QFileDialog *, QAbstractItemView *, QFileSystemModel *)> drive)
{
    // The timer has no parent and outlives this call, which returns before the panel exists. It
    // deletes itself on both ways out, through deleteLater because the lambda is running inside
    // the timer's own signal.
    auto *poll = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, folder, drive, deadline] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Tested before the panel is looked at, so the poll also ends when no panel ever appeared.
        // Rejecting an open panel lets chooseApps return instead of blocking the test run.
        if (deadline->hasExpired()) {
            poll->deleteLater();
            if (dialog)
                dialog->reject();
            return;
        }
        // The list or the detail view, whichever the panel shows.
        QAbstractItemView *view = nullptr;
        // The panel owns both views at once and shows one, so the object name alone does not
        // settle which to click. With no dialog yet, the loop runs over an empty list.
        for (auto *candidate : dialog ? dialog->findChildren<QAbstractItemView *>() : QList<QAbstractItemView *>()) {
            if (candidate->isVisible() && (candidate->objectName() == QLatin1String("listView") || candidate->objectName() == QLatin1String("treeView")))
                view = candidate;
        }
        auto *model = dialog ? dialog->findChild<QFileSystemModel *>() : nullptr;
        if (!view || !model || model->rowCount(model->index(folder)) < 3)
            return;
        // A row that is not laid out yet gives an empty rectangle, so tops tie and the strict
        // comparison below keeps polling. Rows listed as Alpha, Gamma, Beta at tops 0, 20, 40 fail
        // too, since Beta's 40 is not below Gamma's 20.
        const auto top = [&](const char *name) {
            return view->visualRect(model->index(QDir(folder).filePath(QString::fromLatin1(name)))).top();
        };
        if (!(top("Alpha.app") < top("Beta.app") && top("Beta.app") < top("Gamma.app")))
            return;
        // Stopped before `drive` runs, because the clicks may process events and another tick
        // would then play them a second time.
        poll->stop();
        poll->deleteLater();
        drive(dialog, view, model);
    });
    poll->start(10);
}

// A click on the row of `path`, as a person makes it: the view's selection mode decides what it selects.
void clickRow(QAbstractItemView *view, QFileSystemModel *model, const QString &path, Qt::KeyboardModifiers modifiers = {})
{
    // Item views take mouse events on their viewport, and visualRect is in viewport coordinates,
    // so both must refer to that widget.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(model->index(path)).center());
}

// Goes through the button, not accept(), so its enabled state counts: click() on a disabled button
// does nothing. The button is found by its standard role, which works whatever its label says.
void clickChoose(QFileDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open)->click();
}

} // namespace

class tst_PlatformAppChooser : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString path(const char *name) const { return m_root.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(path("Alpha.app/Contents")));
        QVERIFY(QDir().mkpath(path("Beta.app/Contents")));
        QVERIFY(QDir().mkpath(path("Gamma.app/Contents")));
        QFile notes(path("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
    }

    // Alpha is clicked, then Gamma with a modifier held; the panel lists Alpha, Beta, Gamma.
    void choosesSeveralBundles_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("click, then Ctrl+click") << Qt::KeyboardModifiers(Qt::ControlModifier)
                                                << QStringList{"Alpha.app", "Gamma.app"};
        QTest::newRow("click, then Shift+click") << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                 << QStringList{"Alpha.app", "Beta.app", "Gamma.app"};
    }

    // Title and button text are copied while the panel is open, as it is the only place to read
    // them. Capturing locals by reference works because chooseApps does not return before the
    // panel has closed. The paths are compared as sets, so the order of the result is left open.
    void choosesSeveralBundles()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, expected);
        QString title, prompt;
        whenPanelIsReady(m_root.path(), [&](QFileDialog *dialog, QAbstractItemView *view, QFileSystemModel *model) {
            title = dialog->windowTitle();
            prompt = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open)->text();
            clickRow(view, model, path("Alpha.app"));
            clickRow(view, model, path("Gamma.app"), modifiers);
            clickChoose(dialog);
        });
        FileDialogAppChooser chooser;
        const QStringList chosen = chooser.chooseApps({QStringLiteral("Choose an App"), QStringLiteral("Choose"), m_root.path()});
        QSet<QString> expectedPaths;
        for (const QString &name : expected)
            expectedPaths.insert(m_root.filePath(name));
        QCOMPARE(QSet<QString>(chosen.begin(), chosen.end()), expectedPaths);
        QCOMPARE(title, QStringLiteral("Choose an App"));
        QCOMPARE(prompt, QStringLiteral("Choose"));
    }

    // Choose is never clicked here: the double click alone has to close the panel with Beta.app as
    // the result, not step into the folder.
    void enteringABundleChoosesIt()
    {
        whenPanelIsReady(m_root.path(), [this](QFileDialog *, QAbstractItemView *view, QFileSystemModel *model) {
            const QModelIndex index = model->index(path("Beta.app"));
            const QPoint centre = view->visualRect(index).center();
            // A view opens an item on a double click only after the press that selected it.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);

        });
        FileDialogAppChooser chooser;
        QCOMPARE(chooser.chooseApps({QString(), QString(), m_root.path()}), QStringList{path("Beta.app")});
    }

    // Alpha is selected before the panel is rejected, so the empty result shows that a selection
    // is discarded, not merely that none was made.
    void cancelChoosesNothing()
    {
        whenPanelIsReady(m_root.path(), [this](QFileDialog *dialog, QAbstractItemView *view, QFileSystemModel *model) {
            clickRow(view, model, path("Alpha.app"));
            dialog->reject();
        });
        FileDialogAppChooser chooser;
        QVERIFY(chooser.chooseApps({QString(), QString(), m_root.path()}).isEmpty());
    }
};

QTEST_MAIN(tst_PlatformAppChooser)
#include "tst_PlatformAppChooser.moc"
