#pragma once

#include <QObject>
#include <QString>

namespace velmora {

// Tells the thread it lives on (the main thread) that the icon cache holds a path's icon now.
class AppIconNotifier final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void iconReady(const QString &path);
};

} // namespace velmora
