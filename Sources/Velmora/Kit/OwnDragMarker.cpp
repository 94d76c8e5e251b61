#include "OwnDragMarker.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QString>

namespace velmora::OwnDragMarker {

namespace {
QByteArray processToken()
{
    return QByteArray::number(QCoreApplication::applicationPid());
}
} // namespace

const QString &mimeType()
{
    static const QString type = QStringLiteral("application/x-velmora-own-drag");
    return type;
}

void mark(QMimeData *data)
{
    if (data)
        data->setData(mimeType(), processToken());
}

bool isMarked(const QMimeData *data)
{
    return data && data->hasFormat(mimeType()) && data->data(mimeType()) == processToken();
}

} // namespace velmora::OwnDragMarker
