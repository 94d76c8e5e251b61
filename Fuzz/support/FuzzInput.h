#pragma once

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace velmora::fuzz {

// One fuzz input carrying several files or streams: the pieces are separated by a line holding
// only "----", so seeds stay readable and the fuzzer can move text across the separator.
// Always `count` pieces; missing ones are empty, and the last takes all that remains.
inline QList<QByteArray> splitInput(const uint8_t *data, size_t size, int count)
{
    static const QByteArray separator = QByteArrayLiteral("\n----\n");
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> pieces;
    qsizetype start = 0;
    while (pieces.size() < count - 1) {
        const qsizetype end = input.indexOf(separator, start);
        if (end < 0)
            break;
        pieces.append(input.sliced(start, end - start));
        start = end + separator.size();
    }
    pieces.append(start < input.size() ? input.sliced(start) : QByteArray());
    while (pieces.size() < count)
        pieces.append(QByteArray());
    // Detached copies: the fuzzer's buffer is gone once the run returns.
    for (QByteArray &piece : pieces)
        piece = QByteArray(piece.constData(), piece.size());
    return pieces;
}

inline QByteArray wholeInput(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace velmora::fuzz
