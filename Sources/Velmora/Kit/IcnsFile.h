#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

namespace velmora {

// The representations an ".icns" file holds, read from its table of entries without decoding any
// image, so that only the one nearest the size shown is decoded. The file is outside input: every
// length is checked against the data, and a damaged table ends the list where it stops making
// sense. Pure; any thread.
namespace IcnsFile {

struct Representation {
    QByteArray type;    // the four-letter entry type, e.g. "ic07"
    int pixelSize = 0;  // its width (and height) in pixels
    qsizetype offset = 0;  // of its image data (after the entry header) in the file
    qsizetype length = 0;  // of its image data

    bool operator==(const Representation &) const = default;
};

// The image entries of an icns file with a pixel size known for their type, in file order;
// empty when the data is no icns file.
QList<Representation> representations(QByteArrayView data);

// The smallest representation at least `pixelSize` wide, else the largest; the first in file
// order among equals. Only those whose data is a PNG image count (the form every current size
// takes), so that the choice can be decoded on its own.
std::optional<Representation> nearest(QByteArrayView data, int pixelSize);

} // namespace IcnsFile
} // namespace velmora
