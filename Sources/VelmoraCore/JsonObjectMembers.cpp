#include "JsonObjectMembers.h"

#include <array>

namespace velmora::JsonObjectMembers {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The bytes that matter while walking over a nested value: quotes and brackets.
constexpr auto structural = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {'"', '{', '}', '[', ']'})
        table[c] = true;
    return table;
}();

class Cursor {
public:
    explicit Cursor(QByteArrayView text) : m_text(text) {}

    qsizetype at() const { return m_at; }
    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    void skipSpace()
    {
        while (!atEnd() && isSpace(m_text[m_at]))
            ++m_at;
    }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }
    QByteArrayView between(qsizetype from, qsizetype to) const { return m_text.sliced(from, to - from); }

    // Past a string whose opening quote is next; false at an unfinished one, or at an escape when
    // `escapes` is false.
    bool skipString(bool escapes)
    {
        const char *const data = m_text.data();
        const qsizetype size = m_text.size();
        qsizetype at = m_at + 1;
        while (at < size) {
            const char c = data[at++];
            if (c == '"') {
                m_at = at;
                return true;
            }
            if (c == '\\') {
                if (!escapes)
                    return false;
                ++at;  // the escaped character; a \u's four digits are plain characters
            }
        }
        m_at = size;
        return false;
    }

    // Past one value of any kind; an object or array is walked only to find where it ends.
    bool skipValue(int depth, int maxDepth)
    {
        const char first = peek();
        if (first == '"')
            return skipString(true);
        if (first != '{' && first != '[') {
            while (!atEnd() && m_text[m_at] != ',' && m_text[m_at] != '}' && m_text[m_at] != ']' && !isSpace(m_text[m_at]))
                ++m_at;
            return true;
        }
        const char *const data = m_text.data();
        const qsizetype size = m_text.size();
        int open = 0;
        while (m_at < size) {
            if (!structural[static_cast<unsigned char>(data[m_at])]) {
                ++m_at;
                continue;
            }
            const char c = data[m_at];
            if (c == '"') {
                if (!skipString(true))
                    return false;
                continue;
            }
            ++m_at;
            if (c == '{' || c == '[') {
                if (depth + ++open > maxDepth)
                    return false;
            } else if ((c == '}' || c == ']') && --open == 0) {
                return true;
            }
        }
        return false;
    }

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
};

} // namespace

std::optional<QList<Member>> read(QByteArrayView text, int maxDepth)
{
    Cursor cursor(text);
    cursor.skipSpace();
    if (maxDepth < 1 || !cursor.take('{'))
        return std::nullopt;
    QList<Member> members;
    cursor.skipSpace();
    if (cursor.take('}'))
        return members;
    do {
        cursor.skipSpace();
        const qsizetype keyStart = cursor.at() + 1;
        if (cursor.peek() != '"' || !cursor.skipString(false))
            return std::nullopt;
        const QByteArrayView key = cursor.between(keyStart, cursor.at() - 1);
        cursor.skipSpace();
        if (!cursor.take(':'))
            return std::nullopt;
        cursor.skipSpace();
        const qsizetype valueStart = cursor.at();
        if (!cursor.skipValue(1, maxDepth))
            return std::nullopt;
        members.append(Member{key, cursor.between(valueStart, cursor.at())});
        cursor.skipSpace();
    } while (cursor.take(','));
    if (!cursor.take('}'))
        return std::nullopt;
    return members;
}

std::optional<bool> lastBool(const QList<Member> &members, QByteArrayView key)
{
    for (auto member = members.crbegin(); member != members.crend(); ++member) {
        if (member->key != key)
            continue;
        if (member->value == "true")
            return true;
        if (member->value == "false")
            return false;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace velmora::JsonObjectMembers
