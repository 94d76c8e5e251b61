/*
 * Tags drag data with a private format and recognises it by presence alone; null data counts as
 * unmarked.
 */
#include "OwnDragMarker.h"

#include <QMimeData>

namespace velmora::OwnDragMarker {

void mark(QMimeData &mimeData)
{
    mimeData.setData(QString::fromLatin1(mimeFormat), QByteArrayLiteral("1"));
}

bool isMarked(const QMimeData *mimeData)
{
    return mimeData && mimeData->hasFormat(QString::fromLatin1(mimeFormat));
}

} // namespace velmora::OwnDragMarker
