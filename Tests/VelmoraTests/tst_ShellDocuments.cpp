/*
 * Checks how document paths reach the application: which opened path is announced, which command
 * line words count as documents, and which paths from a later launch are accepted. The first test
 * uses real files and folders and watches the shared NotificationCenter; the other two compare
 * lists of strings and touch no files.
 */
#include "AppDelegate.h"
#include "NotificationCenter.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace velmora;

class tst_ShellDocuments : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Creates an empty file or a folder, since a bundle is a folder and the tests need both kinds
    // under the same extension.
    QString make(const QString &name, bool folder)
    {
        const QString path = m_dir.filePath(name);
        if (folder)
            QDir().mkpath(path);
        else
            QFile(path).open(QIODevice::WriteOnly);
        return path;
    }

private slots:
    // Of the opened documents only the first application bundle counts.
    void firstBundleOnly_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text, A, B") << QStringList{"notes.txt", "A.app", "B.app"} << "A.app";
        // The extension is matched without regard to case, and the path keeps its own spelling.
        QTest::newRow("upper-case extension") << QStringList{"C.APP"} << "C.APP";
        QTest::newRow("only a text file") << QStringList{"notes.txt"} << "";
        QTest::newRow("a plain file named .app") << QStringList{"fake.app"} << "";
        // Gone.app is never created, so the search passes over it to the next bundle.
        QTest::newRow("missing bundle, then B") << QStringList{"Gone.app", "B.app"} << "B.app";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void firstBundleOnly()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        // Made for every row, whether or not it is named, so the result depends on the paths
        // passed in and not on what the folder holds.
        make("A.app", true);
        make("B.app", true);
        make("C.APP", true);
        make("notes.txt", false);
        make("fake.app", false);
        QStringList paths;
        for (const QString &name : names)
            paths.append(m_dir.filePath(name));

        // The center is shared by the process, so the spy is attached just before the call and
        // counts this row's post alone.
        QSignalSpy posted(&NotificationCenter::shared(), &NotificationCenter::posted);
        AppDelegate::openDocuments(paths);
        if (expected.isEmpty()) {
            QCOMPARE(posted.size(), 0);
            return;
        }
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().at(0).toString(), Notifications::openApp);
        QCOMPARE(posted.first().at(1).value<QUrl>(), QUrl::fromLocalFile(m_dir.filePath(expected)));
    }

    // Option words and their values are not documents; relative paths are made absolute.
    void documentArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain") << QStringList{"Lumaret", "A.app", "/x/B.app"} << QStringList{"/work/A.app", "/x/B.app"};
        // --select and --lang take the next word with them, so /x/S.app is no document although it
        // looks like one. --pinned takes none.
        QTest::newRow("options skipped")
            << QStringList{"Lumaret", "--select", "/x/S.app", "--pinned", "--lang", "ko", "A.app"}
            << QStringList{"/work/A.app"};
        // The option's value is missing at the end of the list, which must not disturb the
        // document before it.
        QTest::newRow("option last") << QStringList{"Lumaret", "A.app", "--mode"} << QStringList{"/work/A.app"};
        // /work/../y/A.app is reduced to /y/A.app.
        QTest::newRow("dots cleaned") << QStringList{"Lumaret", "../y/A.app"} << QStringList{"/y/A.app"};
    }
    void documentArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QCOMPARE(AppDelegate::documentArguments(arguments, QStringLiteral("/work")), expected);
    }

    // The function is given no working folder, so a relative path cannot be completed and is
    // dropped instead.
    void documentsFromLaterLaunch_data()
    {
        QTest::addColumn<QStringList>("received");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("absolute kept") << QStringList{"/x/A.app"} << QStringList{"/x/A.app"};
        QTest::newRow("relative and empty dropped") << QStringList{"A.app", "", "/x/B.app"} << QStringList{"/x/B.app"};
        QTest::newRow("dots cleaned") << QStringList{"/x/../y/./A.app"} << QStringList{"/y/A.app"};
        // It does not begin with a slash, so it is dropped like a relative path and not converted.
        QTest::newRow("a URL is not a path") << QStringList{"file:///x/A.app"} << QStringList{};
    }
    void documentsFromLaterLaunch()
    {
        QFETCH(QStringList, received);
        QFETCH(QStringList, expected);
        QCOMPARE(AppDelegate::documentsFromLaterLaunch(received), expected);
    }
};

QTEST_GUILESS_MAIN(tst_ShellDocuments)
#include "tst_ShellDocuments.moc"
