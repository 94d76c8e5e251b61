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

// A document made deep from a small input of three pieces (see splitInput): the first, the second
// repeated until the whole holds about `bytes`, then the third. Nesting attacks need a depth that
// mutations alone seldom reach. Empty unless the input has three pieces and a non-empty second.
inline QByteArray repeatedMiddle(const uint8_t *data, size_t size, qsizetype bytes = 3 * 1024 * 1024)
{
    const QList<QByteArray> pieces = splitInput(data, size, 3);
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (input.count(QByteArrayLiteral("\n----\n")) < 2 || pieces[1].isEmpty())
        return {};
    return pieces[0] + pieces[1].repeated(qMax<qsizetype>(1, bytes / pieces[1].size())) + pieces[2];
}

inline QByteArray wholeInput(const uint8_t *data, size_t size);

// Hands `read` the input as it is and, when it has three pieces, the deep document made of it.
template <typename Read>
void readPlainAndDeep(const uint8_t *data, size_t size, Read read)
{
    read(wholeInput(data, size));
    if (const QByteArray deep = repeatedMiddle(data, size); !deep.isEmpty())
        read(deep);
}

inline QByteArray wholeInput(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace velmora::fuzz
