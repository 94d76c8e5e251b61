#include "IcnsFile.h"

#include <QtEndian>

namespace velmora::IcnsFile {

namespace {

constexpr qsizetype headerSize = 8;  // four-letter type, then the big-endian length with the header

// The pixel sizes of the entry types that hold a whole image; masks and the table of contents
// hold none.
int pixelSizeOf(QByteArrayView type)
{
    struct Known {
        const char *type;
        int size;
    };
    static constexpr Known known[] = {
        {"icp4", 16},  {"icp5", 32},  {"icp6", 64},  {"ic07", 128}, {"ic08", 256}, {"ic09", 512},
        {"ic10", 1024}, {"ic11", 32}, {"ic12", 64},  {"ic13", 256}, {"ic14", 512}, {"ic04", 16},
        {"ic05", 32},  {"is32", 16},  {"il32", 32},  {"ih32", 48},  {"it32", 128},
    };
    for (const Known &entry : known) {
        if (type == QByteArrayView(entry.type, 4))
            return entry.size;
    }
    return 0;
}

bool isPng(QByteArrayView data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

} // namespace

QList<Representation> representations(QByteArrayView data)
{
    QList<Representation> found;
    if (data.size() < headerSize || !data.startsWith("icns"))
        return found;
    // The stated total may not run past the data; the entries must fit inside it.
    const qsizetype total = qMin<qsizetype>(qFromBigEndian<quint32>(data.data() + 4), data.size());
    qsizetype offset = headerSize;
    while (offset + headerSize <= total) {
        const QByteArrayView type = data.sliced(offset, 4);
        const qsizetype length = qFromBigEndian<quint32>(data.data() + offset + 4);
        if (length < headerSize || length > total - offset)
            break;
        if (const int size = pixelSizeOf(type))
            found.append(Representation{type.toByteArray(), size, offset + headerSize, length - headerSize});
        offset += length;
    }
    return found;
}

std::optional<Representation> nearest(QByteArrayView data, int pixelSize)
{
    std::optional<Representation> best;
    for (const Representation &candidate : representations(data)) {
        if (!isPng(data.sliced(candidate.offset, candidate.length)))
            continue;
        const bool better = !best
            || (best->pixelSize < pixelSize ? candidate.pixelSize > best->pixelSize
                                            : candidate.pixelSize >= pixelSize && candidate.pixelSize < best->pixelSize);
        if (better)
            best = candidate;
    }
    return best;
}

} // namespace velmora::IcnsFile
