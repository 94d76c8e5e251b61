#include "SingleInstance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>
#include <unistd.h>

namespace velmora {

namespace {
constexpr int handOffTimeoutMs = 2000;
}

SingleInstance::SingleInstance(QString key, QObject *parent)
    : QObject(parent)
    , m_key(std::move(key))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultKey()
{
    return QStringLiteral("Velmora-%1").arg(::getuid());
}

bool SingleInstance::claimOrHandOff(const QStringList &documents)
{
    if (m_server)
        return true;
    if (handOff(documents))
        return false;
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_key)) {
        // Nobody answered, so the socket is left over from an instance that is gone.
        QLocalServer::removeServer(m_key);
        if (!server->listen(m_key)) {
            qWarning("Velmora: cannot listen for later launches: %s", qPrintable(server->errorString()));
            delete server;
            return true;  // run anyway, alone
        }
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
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
