/*
 * Checks the structure of a binary property list without building its values, and throws when it
 * is out of range, cyclic, too deep or too large once expanded. run() validates the trailer and
 * the offset table first, because the later reads rely on those bounds. walkFrom() then follows
 * the references from the top object with its own stack, taking containers from containerAt() and
 * testing dictionary keys with checkKey(). Objects the top one does not reach have only their
 * offsets checked.
 */
#include "BinaryPropertyListCheck.h"

#include "PropertyList.h"
#include "PropertyListError.h"

#include <QList>
#include <QString>
#include <optional>

namespace velmora {

namespace {

constexpr qsizetype headerSize = 8;
constexpr qsizetype trailerSize = 32;

[[noreturn]] void malformed(const char *what)
{
    throw propertyListError(PropertyListErrorCode::Malformed,
                            QStringLiteral("Malformed binary property list: %1.").arg(QLatin1String(what)));
}

// Does no range check: the caller must have shown that `size` bytes, at most 8, lie inside the
// data. The bytes 01 02 give 258.
quint64 readBigEndian(const QByteArray &data, qsizetype offset, int size)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(data[offset + i]);
    return value;
}

struct Container {
    qsizetype referencesStart = 0;
    // A dictionary of 3 entries has 6 references and a keyCount of 3: numbers 0 to 2 are keys, 3
    // to 5 values.
    quint64 referenceCount = 0;  // values of an array or set; keys and values of a dictionary
    quint64 keyCount = 0;        // a dictionary's references start with its keys
};

class GraphCheck {
public:
    explicit GraphCheck(const QByteArray &data) : m_data(data) {}

    void run()
    {
        // Below 40 bytes the trailer would overlap the header or start at a negative position.
        if (m_data.size() < headerSize + trailerSize)
            malformed("too short");
        const qsizetype trailer = m_data.size() - trailerSize;
        m_offsetSize = quint8(m_data[trailer + 6]);
        m_referenceSize = quint8(m_data[trailer + 7]);
        const quint64 objectCount = readBigEndian(m_data, trailer + 8, 8);
        const quint64 topObject = readBigEndian(m_data, trailer + 16, 8);
        const quint64 tableOffset = readBigEndian(m_data, trailer + 24, 8);
        // At most 8 bytes fit the 64-bit result of readBigEndian, and a zero size would divide by
        // zero in the range checks.
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_referenceSize < 1 || m_referenceSize > 8)
            malformed("bad integer sizes in the trailer");
        if (objectCount == 0 || topObject >= objectCount)
            malformed("bad object count");
        // The table offset is tested first, or the subtraction could wrap around. Dividing avoids
        // an overflowing product: with the trailer at 100, the table at 90 and 2-byte offsets, at
        // most 5 objects fit.
        if (tableOffset < quint64(headerSize) || tableOffset > quint64(trailer)
            || objectCount > (quint64(trailer) - tableOffset) / m_offsetSize)
            malformed("offset table out of range");
        m_objectsEnd = qsizetype(tableOffset);
        // Comes after the range check, so the allocation is bounded by the size of the data and
        // not by whatever count the trailer claims.
        m_offsets.resize(qsizetype(objectCount));
        for (qsizetype i = 0; i < m_offsets.size(); ++i) {
            const quint64 offset = readBigEndian(m_data, m_objectsEnd + i * m_offsetSize, m_offsetSize);
            if (offset < quint64(headerSize) || offset >= tableOffset)
                malformed("object offset out of range");
            m_offsets[i] = qsizetype(offset);
        }
        walkFrom(qsizetype(topObject));
    }

private:
    // Open means the object is on the stack, an ancestor of what is being read; Done means its
    // depth and size are final.
    enum class Visit : quint8 { New, Open, Done };
    struct Frame {
        qsizetype object;
        Container container;
        quint64 nextReference;
    };

    std::optional<Container> containerAt(qsizetype object) const
    {
        const qsizetype position = m_offsets[object];
        const quint8 marker = quint8(m_data[position]);
        const int type = marker >> 4;
        const bool isDictionary = type == 0xD;
        if (type != 0xA && type != 0xB && type != 0xC && !isDictionary)
            return std::nullopt;
        const auto [count, start] = lengthAt(position);
        const quint64 referenceCount = isDictionary ? count * 2 : count;
        // The test on `count` also covers the doubling above: a dictionary count of 2^63 would
        // wrap to 0 references and pass the second test alone.
        if (count > quint64(m_objectsEnd) || referenceCount > quint64(m_objectsEnd - start) / m_referenceSize)
            malformed("container references out of range");
        return Container{start, referenceCount, isDictionary ? count : 0};
    }

    // The length of the string or data object at `position` and where its bytes start.
    std::pair<quint64, qsizetype> lengthAt(qsizetype position) const
    {
        // A low half of 0 to 14 is the length itself; 15 says that an integer follows. 5F 10 14
        // means 20 characters, starting 3 bytes after the marker's position.
        quint64 count = quint8(m_data[position]) & 0x0F;
        ++position;
        if (count == 0x0F) {
            if (position >= m_objectsEnd)
                malformed("length out of range");
            const quint8 lengthMarker = quint8(m_data[position]);
            if ((lengthMarker >> 4) != 0x1 || (lengthMarker & 0x0F) > 3)
                malformed("bad length");
            const int lengthSize = 1 << (lengthMarker & 0x0F);
            if (position + 1 + lengthSize > m_objectsEnd)
                malformed("length out of range");
            count = readBigEndian(m_data, position + 1, lengthSize);
            position += 1 + lengthSize;
        }
        return {count, position};
    }

    // Dictionary keys must be strings without NUL characters (libplist aborts on those).
    void checkKey(qsizetype object) const
    {
        const qsizetype position = m_offsets[object];
        const int type = quint8(m_data[position]) >> 4;
        if (type != 0x5 && type != 0x6)
            malformed("a dictionary key is no string");
        const auto [count, start] = lengthAt(position);
        const int unitSize = type == 0x6 ? 2 : 1;
        // The length counts characters, not bytes, and type 6 uses two bytes for each, hence the
        // division by the unit size.
        if (count > quint64(m_objectsEnd - start) / unitSize)
            malformed("string out of range");
        for (qsizetype i = 0; i < qsizetype(count); ++i) {
            const qsizetype unit = start + i * unitSize;
            // In a two-byte string one zero byte is normal: 00 41 is "A". Only a unit with both
            // bytes zero is a NUL.
            if (m_data[unit] == '\0' && (unitSize == 1 || m_data[unit + 1] == '\0'))
                malformed("a dictionary key holds a NUL character");
        }
    }

    qsizetype reference(const Frame &frame) const
    {
        // The read stays in range because containerAt() has already fitted all references of the
        // container before m_objectsEnd.
        const quint64 target = readBigEndian(
            m_data, frame.container.referencesStart + qsizetype(frame.nextReference) * m_referenceSize,
            m_referenceSize);
        if (target >= quint64(m_offsets.size()))
            malformed("object reference out of range");
        return qsizetype(target);
    }

    // Depth-first walk without recursion; every object is expanded once and its subtree's depth
    // and size are remembered, so shared objects cost nothing more to check.
    void walkFrom(qsizetype top)
    {
        // The three lists are indexed by object number like m_offsets. Depth and size start at 1,
        // which is already the final value for an object without children.
        m_visits.fill(Visit::New, m_offsets.size());
        m_depths.fill(1, m_offsets.size());
        m_sizes.fill(1, m_offsets.size());
        QList<Frame> stack;
        // An object that is no container is finished at once; a container goes on the stack, and
        // the loop below completes it.
        auto open = [&](qsizetype object) {
            const auto container = containerAt(object);
            if (!container) {
                m_visits[object] = Visit::Done;
                return;
            }
            if (stack.size() + 1 > PropertyList::maxNestingDepth)
                throw propertyListTooDeepError();
            m_visits[object] = Visit::Open;
            stack.append(Frame{object, *container, 0});
        };
        open(top);
        while (!stack.isEmpty()) {
            Frame &frame = stack.last();
            if (frame.nextReference == frame.container.referenceCount) {
                m_visits[frame.object] = Visit::Done;
                stack.removeLast();
                continue;
            }
            const qsizetype child = reference(frame);
            // Copied because open() may grow the stack and leave `frame` dangling; for the same
            // reason the counter below is reached through stack.last().
            const qsizetype parent = frame.object;
            if (frame.nextReference < frame.container.keyCount)
                checkKey(child);
            // Only an ancestor can be Open here, so this reference closes a cycle. A shared object
            // that is Done passes.
            if (m_visits[child] == Visit::Open)
                malformed("an object contains itself");
            if (m_visits[child] == Visit::New) {
                open(child);
                if (m_visits[child] == Visit::Open)
                    continue;  // this reference is read again once the child is done
            }
            // A finished child: fold its depth and size into the parent, whose frame is on top.
            ++stack.last().nextReference;
            // For [[1]] the number has depth 1, the inner array 2 and the outer 3. The check below
            // repeats the depth test for a finished child, which may have been walked at a
            // shallower level before.
            m_depths[parent] = qMax(m_depths[parent], m_depths[child] + 1);
            // The parent sits at level stack.size(); the child's subtree reaches below it.
            if (stack.size() + m_depths[child] > PropertyList::maxNestingDepth + 1)
                throw propertyListTooDeepError();
            // A shared object counts once per reference: two references to an array of 10 numbers
            // give 1 + 11 + 11 = 23. The cap at one above the limit keeps the sums from
            // overflowing when sharing doubles them level by level.
            m_sizes[parent] = qMin(m_sizes[parent] + m_sizes[child], PropertyList::maxExpandedObjects + 1);
            if (m_sizes[parent] > PropertyList::maxExpandedObjects)
                throw propertyListError(PropertyListErrorCode::TooLarge,
                                        QStringLiteral("The property list has too many objects."));
        }
    }

    // Held by reference, so the byte array must outlive the checker.
    const QByteArray &m_data;
    int m_offsetSize = 0;
    int m_referenceSize = 0;
    qsizetype m_objectsEnd = 0;
    QList<qsizetype> m_offsets;
    QList<Visit> m_visits;
    QList<int> m_depths;
    QList<qint64> m_sizes;
};

} // namespace

void checkBinaryPropertyList(const QByteArray &data)
{
    // Returning normally is the only sign of success; each failure leaves as an exception.
    GraphCheck(data).run();
}

} // namespace velmora
