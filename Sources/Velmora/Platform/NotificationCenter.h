#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace velmora {

// The in-process notification centre: a name and an untyped object, delivered to every listener.
class NotificationCenter final : public QObject {
    Q_OBJECT
public:
    static NotificationCenter &shared();

    void post(const QString &name, const QVariant &object = {}) { emit posted(name, object); }

signals:
    void posted(const QString &name, const QVariant &object);
};

namespace Notifications {
inline const QString openApp = QStringLiteral("VelmoraOpenApp");       // object: a bundle file URL (QUrl); anything else is dropped
inline const QString selectPane = QStringLiteral("VelmoraSelectPane"); // object: a permission id (QString); anything else is dropped
}

} // namespace velmora
