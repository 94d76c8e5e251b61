/*
 * Checks that one launch per key keeps running and that a later one passes its documents to it
 * over a local socket. The first test plays both launches inside one process and listens for
 * documentsReceived. The second starts two helper processes that claim at the same moment and
 * judges them by what they print. In both, a claim either wins or hands over.
 */
#include "SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

using namespace velmora;

class tst_PlatformSingleInstance : public QObject {
    Q_OBJECT

private:
    // A fresh key per round keeps the tests apart from each other and from a running application.
    static QString uniqueKey() { return QStringLiteral("VelmoraTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces); }

private slots:
    void laterLaunchHandsOverItsDocuments_data()
    {
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<bool>("staleSocket");
        QTest::newRow("two documents") << QStringList{"/Applications/A.app", "/tmp/notes \"1\".txt"} << false;
        QTest::newRow("launched again without documents") << QStringList() << false;
        QTest::newRow("stale socket of a crashed instance") << QStringList{"/Applications/B.app"} << true;
    }

    void laterLaunchHandsOverItsDocuments()
    {
        QFETCH(QStringList, documents);
        QFETCH(bool, staleSocket);
        const QString key = uniqueKey();
        const QString socketPath = QDir::temp().filePath(key);
        // A plain file at the socket's path stands in for the leftover; the claim below has to
        // succeed in spite of it.
        if (staleSocket) {
            QFile leftover(socketPath);
            QVERIFY(leftover.open(QIODevice::WriteOnly));
        }

        SingleInstance running(key);
        QVERIFY(running.claimOrHandOff({}));
        // The spy has to exist before the second claim, or the signal could be missed.
        QSignalSpy received(&running, &SingleInstance::documentsReceived);

        SingleInstance later(key);
        QVERIFY(!later.claimOrHandOff(documents));
        // Runs the event loop, in which the first instance receives the documents; an empty list
        // must arrive as well.
        QVERIFY(received.wait(5000));
        QCOMPARE(received.first().first().toStringList(), documents);

        // The socket is the user's own.
        QVERIFY(!(QFile::permissions(socketPath) & (QFileDevice::ReadOther | QFileDevice::WriteOther)));
        QFile::remove(running.lockPath());
    }

    // Two processes claim at the same moment, many times over: one runs, the other hands its
    // document to it and exits.
    void twoLaunchesAtOnceLeaveOneRunningWithBothDocuments()
    {
        const QString helper = QStringLiteral(VELMORA_BIN_DIR "/single_instance_helper");
        const QStringList documents{QStringLiteral("/Applications/First.app"), QStringLiteral("/Applications/Second.app")};
        for (int round = 0; round < 15; ++round) {
            const QString key = uniqueKey();
            // A start time 250 ms ahead lets both processes load before they race.
            const QString claimAt = QString::number(QDateTime::currentMSecsSinceEpoch() + 250);
            QProcess launches[2];
            for (int i = 0; i < 2; ++i)
                launches[i].start(helper, {key, documents[i], claimAt});
            QStringList outputs;
            for (QProcess &launch : launches) {
                QVERIFY(launch.waitForFinished(15000));
                QCOMPARE(launch.exitCode(), 0);
                outputs << QString::fromUtf8(launch.readAllStandardOutput()).trimmed();
            }
            // Built merely to learn the path; it claims nothing.
            QFile::remove(SingleInstance(key).lockPath());

            // Either process may win, so the roles are read from the output.
            const int primary = outputs[0].startsWith(QLatin1String("primary")) ? 0 : 1;
            QVERIFY2(outputs[1 - primary] == QLatin1String("handed off"), qPrintable(outputs.join(" | ")));
            QCOMPARE(outputs[primary], QStringLiteral("primary\nreceived ") + documents[1 - primary]);
        }
    }
};

QTEST_GUILESS_MAIN(tst_PlatformSingleInstance)
#include "tst_PlatformSingleInstance.moc"
