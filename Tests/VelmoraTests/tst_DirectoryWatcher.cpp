/*
 * Runs a DirectoryWatcher over real temporary folders and counts how often its callback fires. A
 * test creates files, waits until the watcher has put a full debounce on the ManualScheduler, then
 * advances that scheduler by hand to just before or exactly at the due time. The waiting needs the
 * event loop to run, so disk events and the simulated clock are stepped in turn: first wait for
 * the arming, then advance.
 */
#include "DirectoryWatcher.h"
#include "ManualScheduler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace velmora;

// File events arrive in real time through the event loop; the debounce runs on the manual clock.
class tst_DirectoryWatcher : public QObject {
    Q_OBJECT

private:
    // The temporary root is removed with this object, so it has to be declared before a watcher
    // that uses its folders. path() only builds a name; make() also creates the folders.
    struct Folders {
        QTemporaryDir root;
        QString path(int index) const { return root.filePath(QStringLiteral("folder%1").arg(index)); }
        QStringList make(int count) const
        {
            QStringList paths;
            for (int index = 0; index < count; ++index) {
                QDir().mkpath(path(index));
                paths << path(index);
            }
            return paths;
        }
    };

    // Creates a file in the folder and waits until the watcher has (re)armed a full debounce.
    static bool changeAndWaitForDebounce(const QString &folder, int serial, ManualScheduler &scheduler)
    {
        // Each serial has to be new within a folder. A new name adds a directory entry, while
        // reopening an existing file need not change the folder's listing.
        QFile file(QDir(folder).filePath(QStringLiteral("change-%1").arg(serial)));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.close();
        // A full remaining time proves a re-arm only if the clock has moved since the previous
        // one. Gives up with false after 5 s of real time.
        return QTest::qWaitFor([&] { return qFuzzyCompare(scheduler.nextDueIn(), DirectoryWatcher::debounceSeconds); }, 5000);
    }

private slots:
    void burstGivesOneChangeAfterTheLast_data()
    {
        QTest::addColumn<int>("folderCount");
        QTest::addColumn<QList<int>>("changedFolders");  // in order, 0.1 s apart

        QTest::newRow("ten changes in one folder") << 1 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("two folders share one debounce") << 2 << QList<int>{0, 1, 0, 1};
    }

    void burstGivesOneChangeAfterTheLast()
    {
        QFETCH(int, folderCount);
        QFETCH(QList<int>, changedFolders);

        Folders folders;
        const QStringList paths = folders.make(folderCount);
        ManualScheduler scheduler;
        int changes = 0;
        // The callback captures the counter by reference, so the counter is declared first and
        // outlives the watcher.
        DirectoryWatcher watcher(paths, scheduler, [&] { ++changes; });
        QCOMPARE(watcher.watchedFolders(), paths);

        int serial = 0;
        for (int folder : changedFolders) {
            QVERIFY(changeAndWaitForDebounce(paths.at(folder), ++serial, scheduler));
            // Without this step the next wait would be met at once by the debounce armed for the
            // previous file.
            scheduler.advance(0.1);
        }
        QCOMPARE(changes, 0);
        // The loop has already used 0.1 s of the last debounce, so this stops 0.01 s before it is
        // due and the next advance reaches it.
        scheduler.advance(DirectoryWatcher::debounceSeconds - 0.1 - 0.01);
        QCOMPARE(changes, 0);
        scheduler.advance(0.01);
        QCOMPARE(changes, 1);
        scheduler.advance(10);
        QCOMPARE(changes, 1);
    }

    void missingFolderIsSkipped()
    {
        Folders folders;
        const QStringList existing = folders.make(1);
        QFile plainFile(folders.root.filePath(QStringLiteral("not-a-folder")));
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        plainFile.close();

        ManualScheduler scheduler;
        int changes = 0;
        // Two unusable paths come before the good one, so the result also shows that they do not
        // end the scan of the list.
        DirectoryWatcher watcher({folders.root.filePath(QStringLiteral("missing")), plainFile.fileName(), existing.first()},
                                 scheduler, [&] { ++changes; });
        QCOMPARE(watcher.watchedFolders(), existing);
        QVERIFY(changeAndWaitForDebounce(existing.first(), 1, scheduler));
        scheduler.advance(DirectoryWatcher::debounceSeconds);
        QCOMPARE(changes, 1);

        DirectoryWatcher nothingWatched({folders.root.filePath(QStringLiteral("missing"))}, scheduler, [&] { ++changes; });
        QVERIFY(nothingWatched.watchedFolders().isEmpty());
    }

    void pendingDebounceAfterStopOrDestruction_data()
    {
        QTest::addColumn<bool>("destroy");  // else stop
        QTest::addColumn<int>("expectedChanges");

        // Stopping keeps a debounce already waiting; destruction drops it.
        QTest::newRow("stopped") << false << 1;
        QTest::newRow("destroyed") << true << 0;
    }

    void pendingDebounceAfterStopOrDestruction()
    {
        QFETCH(bool, destroy);
        QFETCH(int, expectedChanges);

        Folders folders;
        const QStringList paths = folders.make(1);
        ManualScheduler scheduler;
        int changes = 0;
        // Held by pointer so that a row can destroy the watcher while the scheduler and its clock
        // live on.
        auto watcher = std::make_unique<DirectoryWatcher>(paths, scheduler, [&] { ++changes; });
        QVERIFY(changeAndWaitForDebounce(paths.first(), 1, scheduler));
        if (destroy)
            watcher.reset();
        else
            watcher->stop();

        // Later changes are not watched any more.
        QFile later(QDir(paths.first()).filePath(QStringLiteral("later")));
        QVERIFY(later.open(QIODevice::WriteOnly));
        later.close();
        // Gives a notification for the new file real time to arrive before the clock moves.
        QTest::qWait(50);
        scheduler.advance(DirectoryWatcher::debounceSeconds);
        QCOMPARE(changes, expectedChanges);
        QTest::qWait(50);
        scheduler.advance(10);
        QCOMPARE(changes, expectedChanges);
        QCOMPARE(scheduler.pendingCount(), 0);
    }
};

// The watcher needs an event loop but no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(tst_DirectoryWatcher)
#include "tst_DirectoryWatcher.moc"
