/*
 * Judges a drag by its MIME data alone, refusing null data before the other two tests read it.
 */
#include "RootDrop.h"

#include "DropLoader.h"
#include "OwnDragMarker.h"

namespace velmora::RootDrop {

bool accepts(const QMimeData *data)
{
    return data && !OwnDragMarker::isMarked(data) && !DropLoader::localFilePaths(data).isEmpty();
}

} // namespace velmora::RootDrop
