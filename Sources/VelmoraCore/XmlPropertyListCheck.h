#pragma once

#include <QByteArrayView>

namespace velmora {

// Measures the element nesting of an XML property list before libplist reads it, since libplist
// recurses once per level and deep input would overflow the stack. Tags are found by XML's own
// rules: quoted attribute values (a "/>" or ">" inside one ends nothing), comments, CDATA
// sections, processing instructions and the document type declaration are skipped whole. Where
// XML allows something that libplist's simpler reader would split differently (a '>' or '"' in a
// single-quoted value, an odd number of '"' in a processing instruction, quotes or '[' in a
// single-quoted doctype literal, an internal DTD subset), the text is refused, so both always see
// the same tags. Throws CoreError: TooDeep beyond PropertyList::maxNestingDepth containers,
// Malformed for a tag that is cut off or closes what it did not open.
void checkXmlPropertyList(QByteArrayView xml);

} // namespace velmora
