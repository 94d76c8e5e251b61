#pragma once

#include <QByteArray>
#include <plist/plist.h>

namespace velmora::testing {

// The binary form of a libplist tree, as libplist itself writes it; frees the tree.
inline QByteArray takeAsBinaryPropertyList(plist_t root)
{
    char *bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    QByteArray result(bytes, qsizetype(length));
    plist_to_bin_free(bytes);
    plist_free(root);
    return result;
}

} // namespace velmora::testing
