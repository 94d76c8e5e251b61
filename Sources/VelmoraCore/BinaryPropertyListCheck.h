#pragma once

#include <QByteArray>

namespace velmora {

// Walks the object graph of a binary property list ("bplist00") before libplist parses it, since
// libplist recurses through the graph and copies shared objects: throws CoreError when the
// trailer, offsets or references are out of range, an object contains itself, the nesting is
// deeper than PropertyList::maxNestingDepth, or the expanded tree would exceed
// PropertyList::maxExpandedObjects objects.
void checkBinaryPropertyList(const QByteArray &data);

} // namespace velmora
