/*
 * Walks JSON text once from left to right with one position, m_i, and an explicit stack of open
 * brackets in place of recursion. run() keeps what may come next and hands strings, numbers and
 * the three literal words to small scanners, which move m_i past what they accept or record an
 * error through fail(). The same walk can gather the spans of the top-level object's members;
 * dropMembers() gives those up while the syntax check goes on. check() walks without gathering,
 * checkAndReadMembers() with it.
 */
#include "StrictJsonSyntax.h"

#include <cstring>
#include <vector>

namespace velmora::StrictJsonSyntax {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Good for one run(): the position and the error are not reset. The text is held by reference and
// m_key is a view into it, so the text must outlive the checker and stay unchanged.
class Checker {
public:
    // With `members`, the top-level object's members are gathered on the way (see
    // checkAndReadMembers); set to none where they cannot be given.
    Checker(const QByteArray &text, std::optional<QList<JsonObjectMembers::Member>> *members = nullptr, int maxDepth = 0)
        : m_text(text), m_members(members), m_maxDepth(maxDepth)
    {
        // Starts from an empty list, so "{}" yields a list without entries, which differs from
        // none.
        if (m_members)
            *m_members = QList<JsonObjectMembers::Member>();
    }

    std::optional<Error> run()
    {
        if (m_text.startsWith("\xEF\xBB\xBF")) {
            m_i = 3;
            dropMembers();
        }
        // What comes next; `open` holds the brackets of the containers entered.
        enum class Expect { Value, MemberOrClose, ValueOrClose, Member, CommaOrClose } expect = Expect::Value;
        // Its size is the nesting depth; 1 means directly inside the root container, the level at
        // which members begin and end.
        std::vector<char> open;
        for (;;) {
            skipWhiteSpace();
            if (m_error)
                return m_error;
            if (expect == Expect::CommaOrClose) {
                // The root value is complete. White space has been skipped already, so a byte
                // still left here is an error.
                if (open.empty()) {
                    if (m_i != m_text.size())
                        fail(QStringLiteral("text after the JSON value"));
                    return m_error;
                }
                const char c = peek();
                const char close = open.back() == '{' ? '}' : ']';
                if (c == close) {
                    // Step past the bracket before endMember(), so that the member's value
                    // includes it. In {"a":[1]} the value starts at offset 5 and m_i is now 8,
                    // which gives "[1]".
                    ++m_i;
                    open.pop_back();
                    if (open.size() == 1)
                        endMember();
                } else if (c == ',') {
                    ++m_i;
                    // After a comma the closing bracket is no longer accepted, which is what
                    // rejects [1,] and {"a":1,}. The two states that allow a close are entered
                    // just after an opening bracket.
                    expect = open.back() == '{' ? Expect::Member : Expect::Value;
                } else {
                    return fail(QStringLiteral("expected ',' or '%1'").arg(QLatin1Char(close)));
                }
                continue;
            }
            const char c = peek();
            if ((expect == Expect::MemberOrClose && c == '}') || (expect == Expect::ValueOrClose && c == ']')) {
                ++m_i;
                open.pop_back();
                if (open.size() == 1)
                    endMember();
                expect = Expect::CommaOrClose;
                continue;
            }
            if (expect == Expect::Member || expect == Expect::MemberOrClose) {
                if (c != '"')
                    return fail(QStringLiteral("expected a member name in quotes"));
                const qsizetype keyStart = m_i + 1;
                string();
                // The error test must come first: for the text {" the scan stops at offset 2, and
                // the name would run from 2 to 1, a negative length.
                if (open.size() == 1 && !m_error)
                    beginMember(keyStart, m_i - 1);
                skipWhiteSpace();
                if (m_error)
                    return m_error;
                if (peek() != ':')
                    return fail(QStringLiteral("expected ':' after a member name"));
                ++m_i;
                expect = Expect::Value;
                continue;
            }
            // A value.
            if (open.empty() && c != '{')
                dropMembers();
            // Noted before a bracket is pushed, so values deeper inside leave the start of the
            // top-level member's value alone.
            if (open.size() == 1)
                m_valueStart = m_i;
            if (c == '{' || c == '[') {
                ++m_i;
                open.push_back(c);
                // The root object itself counts as depth 1: with a limit of 1, {"a":1} keeps its
                // members and {"a":[]} loses them. Exceeding the limit is no syntax error.
                if (qsizetype(open.size()) > m_maxDepth)
                    dropMembers();
                expect = c == '{' ? Expect::MemberOrClose : Expect::ValueOrClose;
                continue;
            }
            if (c == '"')
                string();
            else if (c == '-' || isDigit(c))
                number();
            else if (!literal("true") && !literal("false") && !literal("null"))
                fail(m_i == m_text.size() ? QStringLiteral("unexpected end of the text") : QStringLiteral("expected a value"));
            if (m_error)
                return m_error;
            if (open.size() == 1)
                endMember();
            expect = Expect::CommaOrClose;
        }
    }

private:
    // The end of the text reads as a zero byte, which no rule accepts, so callers need no bounds
    // test of their own. A real zero byte looks the same; where the difference matters, m_i is
    // compared with the size.
    char peek() const { return m_i < m_text.size() ? m_text[m_i] : '\0'; }

    void dropMembers()
    {
        // Final for this walk: the caller's list becomes none, and with the pointer cleared
        // beginMember() and endMember() do nothing from here on.
        if (m_members)
            m_members->reset();
        m_members = nullptr;
    }
    // A member name of the top-level object, quotes excluded; one with an escape would not
    // compare as written.
    void beginMember(qsizetype from, qsizetype to)
    {
        if (!m_members)
            return;
        m_key = QByteArrayView(m_text).sliced(from, to - from);
        if (m_key.contains('\\'))
            dropMembers();
    }
    void endMember()
    {
        if (m_members && !m_error)
            (*m_members)->append(JsonObjectMembers::Member{m_key, QByteArrayView(m_text).sliced(m_valueStart, m_i - m_valueStart)});
    }

    std::optional<Error> fail(const QString &problem)
    {
        // The first error wins, and its offset is copied now, so white space skipped afterwards
        // does not shift it.
        if (!m_error)
            m_error = Error{m_i, problem};
        return m_error;
    }

    void skipWhiteSpace()
    {
        const char *const text = m_text.constData();
        const qsizetype size = m_text.size();
        qsizetype i = m_i;
        // Indented text is mostly runs of spaces: those go eight at a time.
        constexpr quint64 eightSpaces = 0x2020202020202020ull;
        while (i < size) {
            quint64 eight;
            // memcpy reads the eight bytes at any alignment, and as they are all compared with the
            // same value, byte order plays no part. The bounds test keeps the read inside the
            // text; a shorter rest goes byte by byte.
            if (i + 8 <= size && (std::memcpy(&eight, text + i, 8), eight == eightSpaces)) {
                i += 8;
                continue;
            }
            if (!isWhiteSpace(text[i]))
                break;
            ++i;
        }
        m_i = i;
    }

    // Past the run of plain printable ASCII that makes up most strings.
    void skipPlainStringBytes()
    {
        const char *const text = m_text.constData();
        const qsizetype size = m_text.size();
        qsizetype i = m_i;
        for (; i < size; ++i) {
            // Through uchar, since a signed char would make bytes from 0x80 up negative and so
            // smaller than 0x20.
            const auto byte = uchar(text[i]);
            if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\')
                break;
        }
        m_i = i;
    }

    bool literal(const char *word)
    {
        const QByteArrayView name(word);
        // Looks at the prefix alone: "truex" passes here and fails in run(), where a comma, a
        // closing bracket or the end must follow.
        if (QByteArrayView(m_text).sliced(m_i).startsWith(name)) {
            m_i += name.size();
            return true;
        }
        return false;
    }

    // int [ frac ] [ exp ]: no leading zero, no '+', digits on both sides of the point.
    void number()
    {
        if (peek() == '-')
            ++m_i;
        if (peek() == '0') {
            ++m_i;
        } else if (isDigit(peek())) {
            while (isDigit(peek()))
                ++m_i;
        } else {
            fail(QStringLiteral("expected a digit"));
            return;
        }
        if (peek() == '.') {
            ++m_i;
            if (!digits())
                return;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_i;
            if (peek() == '+' || peek() == '-')
                ++m_i;
            if (!digits())
                return;
        }
        // The other branches have consumed their whole run of digits, so one left over can only
        // follow a lone zero: "012" fails at offset 1.
        if (isDigit(peek()))
            fail(QStringLiteral("a number with a leading zero"));
    }

    bool digits()
    {
        if (!isDigit(peek())) {
            fail(QStringLiteral("expected a digit"));
            return false;
        }
        while (isDigit(peek()))
            ++m_i;
        return true;
    }

    // No raw control character (U+0000 to U+001F), only the escapes the RFC lists, valid UTF-8.
    void string()
    {
        ++m_i;  // the opening quote
        for (;;) {
            skipPlainStringBytes();
            if (m_i >= m_text.size()) {
                fail(QStringLiteral("unterminated string"));
                return;
            }
            const auto byte = uchar(m_text[m_i]);
            if (byte == '"') {
                ++m_i;
                return;
            }
            if (byte < 0x20) {
                fail(QStringLiteral("a control character inside a string"));
                return;
            }
            if (byte == '\\') {
                ++m_i;
                const char escaped = peek();
                if (escaped == 'u') {
                    ++m_i;
                    for (int k = 0; k < 4; ++k, ++m_i) {
                        if (!isHexDigit(peek())) {
                            fail(QStringLiteral("expected four hex digits after \\u"));
                            return;
                        }
                    }
                    continue;
                }
                // The zero test covers text that ends right after the backslash.
                if (!QByteArrayView("\"\\/bfnrt").contains(escaped) || escaped == '\0') {
                    fail(QStringLiteral("an unknown escape"));
                    return;
                }
                ++m_i;
                continue;
            }
            if (byte < 0x80) {
                ++m_i;
                continue;
            }
            if (!utf8Sequence())
                return;
        }
    }

    // One multi-byte UTF-8 sequence: shortest form, no surrogates, at most U+10FFFF.
    bool utf8Sequence()
    {
        const auto lead = uchar(m_text[m_i]);
        int length = 0;
        char32_t value = 0;
        // 0xC0 and 0xC1 could only start overlong two-byte forms and bytes above 0xF4 only values
        // past U+10FFFF, so they are no lead bytes; nor is a stray continuation byte.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07;
        } else {
            fail(QStringLiteral("invalid UTF-8"));
            return false;
        }
        if (m_i + length > m_text.size()) {
            fail(QStringLiteral("invalid UTF-8"));
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = uchar(m_text[m_i + k]);
            if ((next & 0xC0) != 0x80) {
                fail(QStringLiteral("invalid UTF-8"));
                return false;
            }
            // Six payload bits from each continuation byte: E2 82 AC goes from 0x2 to 0x82 to
            // 0x20AC, the euro sign.
            value = (value << 6) | (next & 0x3F);
        }
        // Needs the finished value, because the lead byte does not settle it: E0 80 80 gives 0 and
        // is overlong, ED A0 80 gives the surrogate 0xD800, F4 90 80 80 gives 0x110000.
        const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
            fail(QStringLiteral("invalid UTF-8"));
            return false;
        }
        // Moved only on success, so a bad sequence is reported at its lead byte.
        m_i += length;
        return true;
    }

    const QByteArray &m_text;
    qsizetype m_i = 0;
    std::optional<Error> m_error;
    std::optional<QList<JsonObjectMembers::Member>> *m_members;
    int m_maxDepth;
    QByteArrayView m_key;
    qsizetype m_valueStart = 0;
};

} // namespace

std::optional<Error> check(const QByteArray &text)
{
    return Checker(text).run();
}

Checked checkAndReadMembers(const QByteArray &text, int maxDepth)
{
    Checked checked;
    checked.error = Checker(text, &checked.members, maxDepth).run();
    // Members gathered before the fault are discarded, so a caller never gets part of an object.
    if (checked.error)
        checked.members.reset();
    return checked;
}

} // namespace velmora::StrictJsonSyntax
