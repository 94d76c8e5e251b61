/*
 * Checks what RegularFileReader::read() reports for different things standing at a path, and that
 * it keeps to its byte cap. Each data row names the thing in a short text, the test builds it in a
 * fresh temporary folder, and one call then has its status, bytes and reason compared with the
 * row.
 */
#include "RegularFileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::RegularFileReader::Status)

class TestRegularFileReader : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

// Each row names what stands at the path; the cap is 16 bytes.
void TestRegularFileReader::read_data()
{
    using Status = RegularFileReader::Status;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("a file") << "file:hello" << Status::Read << QByteArray("hello");
    QTest::newRow("an empty file") << "file:" << Status::Read << QByteArray();
    QTest::newRow("a file at the cap") << "file:0123456789abcdef" << Status::Read << QByteArray("0123456789abcdef");
    // Seventeen bytes against a cap of 16: the answer carries no data at all, not the first 16
    // bytes.
    QTest::newRow("a file one byte past the cap") << "file:0123456789abcdefg" << Status::TooLarge << QByteArray();
    QTest::newRow("a link to a file") << "link:file" << Status::Read << QByteArray("target");
    // On Linux this file states size 0 yet yields the process name, cut to 15 bytes, and a
    // newline. "tst_RegularFile" plus '\n' makes 16 bytes, exactly the cap. The row depends on the
    // name of the test program.
    QTest::newRow("a file whose size is not stated") << "link:/proc/self/comm" << Status::Read
                                                     << QByteArray("tst_RegularFileReader").left(15) + '\n';
    QTest::newRow("nothing") << "none" << Status::Missing << QByteArray();
    QTest::newRow("a dangling link") << "link:nowhere" << Status::Missing << QByteArray();
    QTest::newRow("below a file") << "below a file" << Status::Missing << QByteArray();
    QTest::newRow("a folder") << "folder" << Status::NotRegularFile << QByteArray();
    QTest::newRow("a named pipe, never waited on") << "pipe" << Status::NotRegularFile << QByteArray();
    QTest::newRow("a device") << "link:/dev/zero" << Status::NotRegularFile << QByteArray();
}

void TestRegularFileReader::read()
{
    QFETCH(QString, kind);
    QFETCH(RegularFileReader::Status, status);
    QFETCH(QByteArray, data);

    QTemporaryDir dir;
    QString path = dir.filePath("subject");
    auto write = [](const QString &file, const QByteArray &bytes) {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    if (kind.startsWith("file:")) {
        QVERIFY(write(path, kind.mid(5).toUtf8()));
    } else if (kind == "link:file") {
        // This branch has to come before the general "link:" one, which would take "file" as a
        // target name and leave the link dangling.
        QVERIFY(write(dir.filePath("target"), "target"));
        QVERIFY(QFile::link(dir.filePath("target"), path));
    } else if (kind.startsWith("link:")) {
        const QString target = kind.mid(5);
        QVERIFY(QFile::link(target.startsWith('/') ? target : dir.filePath(target), path));
    } else if (kind == "below a file") {
        QVERIFY(write(path, "x"));
        path += "/inside";
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "pipe") {
        // Nothing opens the writing end, so a plain blocking open for reading would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    const RegularFileReader::Result result = RegularFileReader::read(path, 16);
    QCOMPARE(result.status, status);
    QCOMPARE(result.data, data);
    // A reason is given exactly when the read did not succeed.
    QCOMPARE(result.isRead(), result.reason.isEmpty());
}

QTEST_GUILESS_MAIN(TestRegularFileReader)
#include "tst_RegularFileReader.moc"
