#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace velmora {

// Only one instance of the application runs per user. The claim is a lock (flock) on
// "<socket>.lock", held for the life of the object, so two launches at once can never both win;
// the holder listens on a local socket that only its user may connect to. A later launch hands
// the documents it was opened with to the holder and exits. Main thread only.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // Caps what one launch may hand over.
    static constexpr qint64 maxMessageBytes = 1024 * 1024;
    // How long a later launch keeps trying to reach a holder that is not listening yet.
    static constexpr int claimTimeoutMs = 5000;

    explicit SingleInstance(QString key = defaultKey(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // The per-user socket name.
    static QString defaultKey();
    // The lock file beside the socket.
    QString lockPath() const;

    // True: this process holds the claim and listens from now on (a socket left by a crashed
    // instance is replaced). False: another instance holds it and has been handed the documents,
    // or could not be reached within claimTimeoutMs; this process should exit.
    bool claimOrHandOff(const QStringList &documents);

signals:
    // The documents a later launch was opened with, in its order (possibly none: it was only
    // launched again).
    void documentsReceived(const QStringList &documents);

private:
    enum class Lock { taken, heldByAnother, unavailable };
    Lock takeLock();
    void listen();
    bool handOff(const QStringList &documents);
    void acceptConnections();

    const QString m_key;
    QLocalServer *m_server = nullptr;
    int m_lockFd = -1;
};

} // namespace velmora
