#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

using namespace velmora;

class tst_PlatformSingleInstance : public QObject {
    Q_OBJECT

private:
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
        if (staleSocket) {
            QFile leftover(socketPath);
            QVERIFY(leftover.open(QIODevice::WriteOnly));
        }

        SingleInstance running(key);
        QVERIFY(running.claimOrHandOff({}));
        QSignalSpy received(&running, &SingleInstance::documentsReceived);

        SingleInstance later(key);
        QVERIFY(!later.claimOrHandOff(documents));
        QVERIFY(received.wait(5000));
        QCOMPARE(received.first().first().toStringList(), documents);

        // The socket is the user's own.
        QVERIFY(!(QFile::permissions(socketPath) & (QFileDevice::ReadOther | QFileDevice::WriteOther)));
    }
};

QTEST_GUILESS_MAIN(tst_PlatformSingleInstance)
#include "tst_PlatformSingleInstance.moc"
