/*
 * Builds throwaway bundles on disk and checks which of them yield an executable and which can be
 * launched. A table pairs an Info.plist entry with what really lies on disk, makeBundle turns each
 * row into a folder tree, and the static lookup is compared with the row's verdict. The last test
 * starts a real shell script and learns what it received from a file the script writes, since the
 * launched process runs on its own.
 */
#include "LinuxAppLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

// What makeBundle puts at the target path. Missing writes nothing there, while the Info.plist may
// still name it. The data table carries the value as an int, and the test casts it back.
enum class Entry { Executable, PlainFile, Folder, Missing };

// Parent folders are made first because opening a QFile does not create them. A failed QVERIFY
// returns from this helper only: the test is marked as failed, but the caller carries on.
void writeFile(const QString &path, const QByteArray &bytes, bool executable)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// The entry is pasted in raw, so a row can supply a wrong type or nothing at all. An empty entry
// still gives a well-formed list, just without the key.
QByteArray infoPlist(const QByteArray &executableEntry)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>com.example.tool</string>"
        + executableEntry + "</dict></plist>";
}

// A bundle "<root>/Tool.app" whose Info.plist names `executable` (as the raw XML of the entry),
// with `entry` placed at "Contents/MacOS/<target>" (a relative target may step outside).
QString makeBundle(const QString &root, const QByteArray &executableEntry, const QString &target, Entry entry,
                   const QByteArray &script = "#!/bin/sh\nexit 0\n")
{
    const QString bundle = root + QStringLiteral("/Tool.app");
    QDir().mkpath(bundle + QStringLiteral("/Contents/MacOS"));
    // Null and empty differ here: QByteArray() leaves out the Info.plist, while QByteArray("")
    // writes one that names no executable.
    if (!executableEntry.isNull())
        writeFile(bundle + QStringLiteral("/Contents/Info.plist"), infoPlist(executableEntry), false);
    // Resolves ".." in the text of the path: "<root>/Tool.app/Contents/MacOS/../../../Outside"
    // becomes "<root>/Outside", so a target can land beside the bundle.
    const QString path = QDir::cleanPath(bundle + QStringLiteral("/Contents/MacOS/") + target);
    switch (entry) {
    case Entry::Executable:
        writeFile(path, script, true);
        break;
    case Entry::PlainFile:
        writeFile(path, script, false);
        break;
    case Entry::Folder:
        QDir().mkpath(path);
        break;
    case Entry::Missing:
        break;
    }
    return bundle;
}

} // namespace

class tst_PlatformAppLauncher : public QObject {
    Q_OBJECT

private slots:
    // Keep one cause of refusal per row. All refused rows but the last three place a runnable file
    // at the target, so the refusal must come from the Info.plist; the last three have a good
    // entry and vary what is on disk.
    void bundleExecutable_data()
    {
        QTest::addColumn<QByteArray>("executableEntry");  // null: no Info.plist
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("launchable");

        const int executable = int(Entry::Executable);
        QTest::newRow("executable") << QByteArray("<key>CFBundleExecutable</key><string>Tool</string>") << "Tool" << executable << true;
        QTest::newRow("no Info.plist") << QByteArray() << "Tool" << executable << false;
        QTest::newRow("no CFBundleExecutable") << QByteArray("") << "Tool" << executable << false;
        // The file is called "7" so that reading the integer as text would find something
        // runnable. The row passes only if the value's type is checked.
        QTest::newRow("not a string") << QByteArray("<key>CFBundleExecutable</key><integer>7</integer>") << "7" << executable << false;
        QTest::newRow("empty name") << QByteArray("<key>CFBundleExecutable</key><string></string>") << "Tool" << executable << false;
        QTest::newRow("escapes the bundle") << QByteArray("<key>CFBundleExecutable</key><string>../../../Outside</string>")
                                            << "../../../Outside" << executable << false;
        // This file lies inside the bundle and is still refused: the entry has to name something
        // directly in Contents/MacOS.
        QTest::newRow("names a subfolder") << QByteArray("<key>CFBundleExecutable</key><string>bin/Tool</string>") << "bin/Tool" << executable << false;
        QTest::newRow("step up") << QByteArray("<key>CFBundleExecutable</key><string>..</string>") << "Tool" << executable << false;
        QTest::newRow("not executable") << QByteArray("<key>CFBundleExecutable</key><string>Tool</string>") << "Tool" << int(Entry::PlainFile) << false;
        QTest::newRow("a folder") << QByteArray("<key>CFBundleExecutable</key><string>Tool</string>") << "Tool" << int(Entry::Folder) << false;
        QTest::newRow("missing") << QByteArray("<key>CFBundleExecutable</key><string>Tool</string>") << "Tool" << int(Entry::Missing) << false;
    }

    // Launching is tried only for refused bundles, so this test starts no process; the accepted
    // row checks the path alone.
    void bundleExecutable()
    {
        QFETCH(QByteArray, executableEntry);
        QFETCH(QString, target);
        QFETCH(int, entry);
        QFETCH(bool, launchable);
        QTemporaryDir root;
        const QString bundle = makeBundle(root.path(), executableEntry, target, Entry(entry));

        const auto executable = LinuxAppLauncher::bundleExecutable(bundle);
        QCOMPARE(executable.has_value(), launchable);
        if (launchable)
            QCOMPARE(*executable, bundle + QStringLiteral("/Contents/MacOS/") + target);
        else
            QVERIFY(!LinuxAppLauncher().launchApp(bundle));
    }

    // The suffix is not enough: the first path is an executable regular file, the second does not
    // exist, and both give an empty result.
    void notABundle()
    {
        QTemporaryDir root;
        writeFile(root.filePath(QStringLiteral("File.app")), "x", true);
        QVERIFY(!LinuxAppLauncher::bundleExecutable(root.filePath(QStringLiteral("File.app"))));
        QVERIFY(!LinuxAppLauncher::bundleExecutable(root.filePath(QStringLiteral("Missing.app"))));
    }

    void launchesDetachedWithTheBundlePath()
    {
        QTemporaryDir root;
        // The argument must arrive as one word even with spaces and shell characters in it.
        const QString folder = root.filePath(QStringLiteral("My Apps; $(x)"));
        QVERIFY(QDir().mkpath(folder));
        const QString marker = root.filePath(QStringLiteral("launched.txt"));
        // The marker path goes between single quotes in the script, where a quote of its own would
        // end the quoting early. The awkward folder name is only part of the bundle path, not of
        // this one.
        QVERIFY(!marker.contains(QLatin1Char('\'')));
        // Writes the argument count and the first argument to a ".part" file, then renames it. The
        // marker thus appears with its full content, and the test may read it as soon as it
        // exists.
        const QByteArray script = "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + marker.toUtf8() + ".part' && mv '"
                                  + marker.toUtf8() + ".part' '" + marker.toUtf8() + "'\n";
        const QString bundle = makeBundle(folder, "<key>CFBundleExecutable</key><string>Tool</string>", QStringLiteral("Tool"),
                                          Entry::Executable, script);

        // The trailing slash is deliberate: the script must receive the path without it, giving
        // "1|<folder>/Tool.app". Had a shell split the path at its spaces, the count would be
        // above 1. launchApp may return before the script has finished, hence the timed wait.
        QVERIFY(LinuxAppLauncher().launchApp(bundle + QStringLiteral("/")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("1|") + bundle);
    }
};

QTEST_GUILESS_MAIN(tst_PlatformAppLauncher)
#include "tst_PlatformAppLauncher.moc"
