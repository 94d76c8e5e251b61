#pragma once

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace velmora::fuzz {

inline QByteArray wholeInput(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// One fuzz input may carry several files or streams: the pieces are separated by a line holding
// only "----", so seeds stay readable and the fuzzer can move text across the separator.
inline const QByteArray &pieceSeparator()
{
    static const QByteArray separator = QByteArrayLiteral("\n----\n");
    return separator;
}

// Always `count` pieces; missing ones are empty, and the last takes all that remains.
inline QList<QByteArray> splitInput(const uint8_t *data, size_t size, int count)
{
    const QByteArray input = wholeInput(data, size);
    QList<QByteArray> pieces;
    qsizetype start = 0;
    while (pieces.size() < count - 1) {
        const qsizetype end = input.indexOf(pieceSeparator(), start);
        if (end < 0)
            break;
        pieces.append(input.sliced(start, end - start));
        start = end + pieceSeparator().size();
    }
    pieces.append(input.sliced(start));
    while (pieces.size() < count)
        pieces.append(QByteArray());
    return pieces;
}

// A document made deep from a small input of three pieces: the first, the second repeated until
// the whole holds about `bytes`, then the third. Nesting attacks need a depth that mutations alone
// seldom reach. Empty unless the input has three pieces and a non-empty second.
inline QByteArray repeatedMiddle(const uint8_t *data, size_t size, qsizetype bytes = 3 * 1024 * 1024)
{
    const QList<QByteArray> pieces = splitInput(data, size, 3);
    if (wholeInput(data, size).count(pieceSeparator()) < 2 || pieces[1].isEmpty())
        return {};
    return pieces[0] + pieces[1].repeated(qMax<qsizetype>(1, bytes / pieces[1].size())) + pieces[2];
}

// Hands `read` the input as it is and, when it has three pieces, the deep document made of it.
template <typename Read>
void readPlainAndDeep(const uint8_t *data, size_t size, Read read)
{
    read(wholeInput(data, size));
    if (const QByteArray deep = repeatedMiddle(data, size); !deep.isEmpty())
        read(deep);
}

} // namespace velmora::fuzz
