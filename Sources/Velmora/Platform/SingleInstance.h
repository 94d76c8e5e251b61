#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace velmora {

// Only one instance of the application runs per user: the first one listens on a local socket
// that only its user may connect to; a later launch hands the documents it was opened with to it
// and exits. Main thread only.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // Caps what one launch may hand over.
    static constexpr qint64 maxMessageBytes = 1024 * 1024;

    explicit SingleInstance(QString key = defaultKey(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // The per-user socket name.
    static QString defaultKey();

    // True: this process is the running instance and listens from now on (a stale socket left by a
    // crashed instance is replaced). False: another instance runs and has been handed the
    // documents; this process should exit.
    bool claimOrHandOff(const QStringList &documents);

signals:
    // The documents a later launch was opened with, in its order (possibly none: it was only
    // launched again).
    void documentsReceived(const QStringList &documents);

private:
    bool handOff(const QStringList &documents);
    void acceptConnections();

    const QString m_key;
    QLocalServer *m_server = nullptr;
};

} // namespace velmora
