#include "SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {
constexpr int handOffTimeoutMs = 2000;
constexpr int retryDelayMs = 20;
}

SingleInstance::SingleInstance(QString key, QObject *parent)
    : QObject(parent)
    , m_key(std::move(key))
{
}

SingleInstance::~SingleInstance()
{
    // The socket goes first: once the lock is free a new instance may listen at the same path,
    // and closing a server removes its socket file.
    delete m_server;
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::defaultKey()
{
    return QStringLiteral("Velmora-%1").arg(::getuid());
}

QString SingleInstance::lockPath() const
{
    // A bare name is a socket in the temp folder, as QLocalServer places it.
    const QString socket = m_key.contains(u'/') ? m_key : QDir::tempPath() + u'/' + m_key;
    return socket + QStringLiteral(".lock");
}

SingleInstance::Lock SingleInstance::takeLock()
{
    // Never through a link, and only a file of our own: in a shared folder someone else could
    // have put one there first.
    const int fd = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Lock::unavailable;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return Lock::unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_lockFd = fd;   // held until this object goes; the system releases it if the process dies
        return Lock::taken;
    }
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Lock::heldByAnother : Lock::unavailable;
}

bool SingleInstance::claimOrHandOff(const QStringList &documents)
{
    if (m_server || m_lockFd >= 0)
        return true;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        switch (takeLock()) {
        case Lock::taken:
            // Only the holder listens, so a socket still there is left over from an instance that
            // is gone.
            QLocalServer::removeServer(m_key);
            listen();
            return true;
        case Lock::unavailable:
            // No lock to be had: the socket alone decides, as well as it can.
            qWarning("Velmora: cannot take the instance lock %s", qPrintable(lockPath()));
            if (handOff(documents))
                return false;
            QLocalServer::removeServer(m_key);
            listen();
            return true;
        case Lock::heldByAnother:
            // The holder may not be listening yet.
            if (handOff(documents))
                return false;
            if (waited.elapsed() > claimTimeoutMs) {
                qWarning("Velmora: another instance runs but does not answer; its documents are not handed over");
                return false;
            }
            QThread::msleep(retryDelayMs);
            break;
        }
    }
}

void SingleInstance::listen()
{
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_key)) {
        qWarning("Velmora: cannot listen for later launches: %s", qPrintable(server->errorString()));
        delete server;
        return;   // runs anyway, alone
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

bool SingleInstance::handOff(const QStringList &documents)
{
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(handOffTimeoutMs))
        return false;
    socket.write(QJsonDocument(QJsonArray::fromStringList(documents)).toJson(QJsonDocument::Compact));
    socket.disconnectFromServer();
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(handOffTimeoutMs);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        auto message = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket, [socket, message] {
            message->append(socket->readAll());
            if (message->size() > maxMessageBytes)
                socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, message] {
            message->append(socket->readAll());
            socket->deleteLater();
            if (message->size() > maxMessageBytes)
                return;
            const QJsonDocument document = QJsonDocument::fromJson(*message);
            if (!document.isArray())
                return;
            QStringList documents;
            for (const QJsonValue &value : document.array()) {
                if (value.isString())
                    documents.append(value.toString());
            }
            emit documentsReceived(documents);
        });
    }
}

} // namespace velmora
