/*
 * Checks HistoryStore against real files in temporary folders: what save writes, what load gives
 * back, and how append adds to the front and trims the end. Much of it concerns loss of data. A
 * file that cannot be parsed reads as an empty history and is kept under another name before
 * anything replaces it, a save that cannot succeed throws CoreError, and appends from several
 * threads must all survive. Each test makes its own folder and store, so no state passes between
 * them.
 */
#include "CoreError.h"
#include "HistoryStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

using namespace velmora;

namespace {

// The minute feeds both the name and the time, so it must stay within 0 to 59 or the date becomes
// invalid. The id is left to the record's own default; the concurrency test needs it to differ
// from record to record. Whole seconds in UTC let a record equal itself after a trip through the
// file's text form.
HistoryRecord makeRecord(const QString &appPath, int minute, QList<HistoryStep> steps = {})
{
    HistoryRecord record;
    record.appPath = appPath;
    record.appName = QStringLiteral("App %1").arg(minute);
    record.date = QDateTime(QDate(2026, 12, 31), QTime(8, minute, 0), Qt::UTC);
    record.steps = std::move(steps);
    return record;
}

// A file that cannot be opened reads as empty, so comparing it with non-empty expected bytes fails
// the test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file closes when it goes out of scope, which flushes the bytes before a store opens the same
// path.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A valid record object whose one field is replaced.
QByteArray recordFileWith(const QString &key, const QJsonValue &value)
{
    // Starting from a valid record leaves the changed field as the only reason for the store to
    // refuse the file. An undefined value removes the key, while a null value stays in the file as
    // an explicit null.
    QJsonObject object = makeRecord(QStringLiteral("/Applications/A.app"), 1).toJson();
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return QJsonDocument(QJsonArray{object}).toJson();
}

} // namespace

class TestHistoryStore : public QObject {
    Q_OBJECT

private slots:
    void roundTripAndFileShape()
    {
        QTemporaryDir dir;
        // Neither folder exists yet: load must treat that as an empty history, and save must
        // create both.
        HistoryStore store(dir.filePath(QStringLiteral("nested/deeper/history.json")));
        QVERIFY(store.load().isEmpty());

        HistoryRecord full = makeRecord(QStringLiteral("/Applications/Agent.app"), 2,
                                        {{QStringLiteral("camera"), QStringLiteral("Camera"), StepStatus::completed},
                                         {QStringLiteral("photos"), QStringLiteral("Photos"), StepStatus::skipped},
                                         {QStringLiteral("contacts"), QStringLiteral("Contacts"), StepStatus::openedSettings}});
        full.bundleIdentifier = QStringLiteral("com.example.agent");
        full.appVersion = QStringLiteral("1.2");
        const HistoryRecord bare = makeRecord(QStringLiteral("/Applications/Agent.app"), 1);

        store.save({full, bare});
        QCOMPARE(store.load(), (QList<HistoryRecord>{full, bare}));
        QCOMPARE(full.completedCount(), 1);
        QCOMPARE(full.skippedCount(), 1);

        const QByteArray text = readAll(store.fileURL());
        const QJsonArray array = QJsonDocument::fromJson(text).array();
        const QJsonObject first = array.at(0).toObject();
        QCOMPARE(first.value("id").toString(), full.id.toString(QUuid::WithoutBraces).toUpper());
        QCOMPARE(first.value("date").toString(), QStringLiteral("2026-12-31T08:02:00Z"));
        QCOMPARE(first.value("steps").toArray().at(1).toObject().value("status").toString(), QStringLiteral("skipped"));
        QVERIFY(!array.at(1).toObject().contains("bundleIdentifier"));
        QVERIFY(!array.at(1).toObject().contains("appVersion"));
        // Parsing would turn the escaped slashes back into plain ones and hide the order of the
        // keys, so these two checks work on the raw bytes.
        QVERIFY(text.contains("\\/Applications\\/Agent.app"));
        QVERIFY(text.indexOf("\"appName\"") < text.indexOf("\"appPath\""));  // sorted keys

        // latest: newest first, exact path text only.
        QCOMPARE(store.latest(QStringLiteral("/Applications/Agent.app")), full);
        // A trailing slash is enough to miss, since paths are compared as text and not normalised.
        QCOMPARE(store.latest(QStringLiteral("/Applications/Agent.app/")), std::nullopt);
        QCOMPARE(store.latest(QStringLiteral("/Applications/Unknown.app")), std::nullopt);
    }

    void appendKeepsNewestFiveHundred()
    {
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(QStringLiteral("history.json")));
        QList<HistoryRecord> existing;
        for (int i = 0; i < HistoryStore::maxRecords; ++i)
            existing.append(makeRecord(QStringLiteral("/Applications/Old%1.app").arg(i), i % 60));
        store.save(existing);

        const HistoryRecord newest = makeRecord(QStringLiteral("/Applications/New.app"), 59);
        const QList<HistoryRecord> saved = store.append(newest);
        QCOMPARE(saved.size(), HistoryStore::maxRecords);
        QCOMPARE(saved.first(), newest);
        // The new record takes the front, so the old one at index maxRecords - 1 drops out and the
        // one at maxRecords - 2 becomes the last.
        QCOMPARE(saved.last(), existing.at(HistoryStore::maxRecords - 2));
        QCOMPARE(store.load(), saved);
    }

    void unreadableFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{ not json");
        QTest::newRow("object, not array") << QByteArray("{}");
        QTest::newRow("unknown status") << recordFileWith(
            "steps", QJsonArray{QJsonObject{{"permissionID", "camera"}, {"title", "Camera"}, {"status", "done"}}});
        QTest::newRow("missing id") << recordFileWith("id", QJsonValue::Undefined);
        // QUuid itself accepts braces, so the store has to be stricter than Qt's parser to refuse
        // this row.
        QTest::newRow("braced id") << recordFileWith("id", "{67C8770B-44F1-410A-AB9A-F9B5446F13EE}");
        QTest::newRow("date without zone") << recordFileWith("date", "2026-12-31T08:00:00");
        QTest::newRow("path not a string") << recordFileWith("appPath", 3);
        QTest::newRow("version not a string") << recordFileWith("appVersion", true);
    }

    void unreadableFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.json"));
        writeAll(path, content);

        HistoryStore store(path);
        QVERIFY(store.load().isEmpty());
        const HistoryRecord record = makeRecord(QStringLiteral("/Applications/A.app"), 5);
        // The result holds the new record alone: nothing is salvaged from a damaged file, even
        // where only one field of one record is wrong.
        QCOMPARE(store.append(record), QList<HistoryRecord>{record});
        QCOMPARE(readAll(path + QStringLiteral(".damaged")), content);
        QCOMPARE(store.load(), QList<HistoryRecord>{record});

        // A store that never loaded still keeps the damaged file before its first save, beside
        // the copy kept before.
        writeAll(path, content);
        HistoryStore fresh(path);
        fresh.save({record});
        QCOMPARE(readAll(path + QStringLiteral(".damaged")), content);
        QCOMPARE(readAll(path + QStringLiteral(".damaged-2")), content);
    }

    void nullOptionalsAreAbsent()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.json"));
        // An explicit null counts as a missing optional and must not make the file damaged, unlike
        // a value of the wrong type.
        writeAll(path, recordFileWith("bundleIdentifier", QJsonValue::Null));
        HistoryStore store(path);
        const QList<HistoryRecord> records = store.load();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().bundleIdentifier, std::nullopt);
    }

    void failedSaveReportsError()
    {
        QTemporaryDir dir;
        // A regular file stands where the store needs a folder, so the folder cannot be created.
        // Even saving an empty list has to report that.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        writeAll(blocker, "a file where a folder is expected");
        HistoryStore store(blocker + QStringLiteral("/history.json"));
        QVERIFY_THROWS_EXCEPTION(CoreError, store.save({}));
        QVERIFY_THROWS_EXCEPTION(CoreError, store.append(makeRecord(QStringLiteral("/A.app"), 1)));
        QCOMPARE(readAll(blocker), QByteArray("a file where a folder is expected"));

        // The damaged file cannot be moved aside (its name leaves no room for ".damaged"):
        // nothing is written over it.
        const QString path = dir.filePath(QString(245, u'h') + QStringLiteral(".json"));
        // The name has 245 + 5 = 250 characters and fits the usual limit of 255 bytes, but with
        // ".damaged" it would need 258, so the rename fails.
        writeAll(path, "{ damaged");
        HistoryStore damaged(path);
        QVERIFY_THROWS_EXCEPTION(CoreError, damaged.append(makeRecord(QStringLiteral("/A.app"), 1)));
        QCOMPARE(readAll(path), QByteArray("{ damaged"));
    }

    void concurrentAppendsLoseNothing()
    {
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(QStringLiteral("history.json")));
        constexpr int threadCount = 8;
        constexpr int appendsPerThread = 20;
        QSet<QUuid> appended;
        QMutex appendedLock;

        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            // The thread number is captured by value because the loop goes on changing t while the
            // threads run.
            threads.emplace_back([&, t] {
                for (int i = 0; i < appendsPerThread; ++i) {
                    const HistoryRecord record = makeRecord(QStringLiteral("/Applications/T%1.app").arg(t), i);
                    store.append(record);
                    // This lock guards only the test's own set. It is taken after append returns,
                    // so the appends themselves still compete with one another.
                    QMutexLocker locker(&appendedLock);
                    appended.insert(record.id);
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();

        QSet<QUuid> stored;
        for (const HistoryRecord &record : store.load())
            stored.insert(record.id);
        // 8 threads with 20 appends each make 160 distinct ids; fewer mean that one append
        // overwrote another's result. The total has to stay below maxRecords, or trimming would
        // look like a loss.
        QCOMPARE(stored.size(), threadCount * appendsPerThread);
        QCOMPARE(stored, appended);
    }
};

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_HistoryStore.moc"
