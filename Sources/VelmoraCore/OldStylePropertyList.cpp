#include "OldStylePropertyList.h"

#include "PropertyList.h"
#include "PropertyListError.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace velmora::OldStylePropertyList {

namespace {

QString decode(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

bool isUnquotedCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'
        || u == '$' || u == '/' || u == ':' || u == '.' || u == '-';
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Surrogates that found no partner become U+FFFD, so the result is always valid text.
QString repairSurrogates(QString text)
{
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); }))
        return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

class Parser {
public:
    explicit Parser(const QString &text) : m_text(text) {}

    QVariant parseRoot()
    {
        skipBlanks();
        if (atEnd())
            return QVariantMap();  // a strings file with nothing but comments
        const QVariant root = parseValue();
        skipBlanks();
        if (atEnd())
            return root;
        if (root.typeId() == QMetaType::QString && (peek() == u'=' || peek() == u';')) {
            // The strings-file form: entries at the top level without the enclosing braces.
            m_pos = 0;
            return parseDictionaryContent(std::nullopt);
        }
        fail(QStringLiteral("unexpected text after the value"));
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        const qsizetype line = QStringView(m_text).left(m_pos).count(u'\n') + 1;
        throw propertyListError(PropertyListErrorCode::Malformed,
                                QStringLiteral("Malformed property list on line %1: %2.").arg(line).arg(what));
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return m_text[m_pos]; }

    void skipBlanks()
    {
        while (!atEnd()) {
            const QChar c = peek();
            if (c.isSpace()) {
                ++m_pos;
            } else if (c == u'/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'/') {
                const qsizetype end = m_text.indexOf(u'\n', m_pos);
                m_pos = end < 0 ? m_text.size() : end + 1;
            } else if (c == u'/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'*') {
                const qsizetype end = m_text.indexOf(QStringLiteral("*/"), m_pos + 2);
                if (end < 0)
                    fail(QStringLiteral("unterminated comment"));
                m_pos = end + 2;
            } else {
                return;
            }
        }
    }

    void enterContainer()
    {
        if (++m_depth > PropertyList::maxNestingDepth)
            throw propertyListTooDeepError();
    }

    QVariant parseValue()
    {
        skipBlanks();
        if (atEnd())
            fail(QStringLiteral("a value is missing"));
        const QChar c = peek();
        if (c == u'{') {
            ++m_pos;
            enterContainer();
            QVariant value = parseDictionaryContent(u'}');
            --m_depth;
            return value;
        }
        if (c == u'(') {
            ++m_pos;
            enterContainer();
            QVariant value = parseArrayContent();
            --m_depth;
            return value;
        }
        if (c == u'<') {
            ++m_pos;
            return parseData();
        }
        return parseString();
    }

    QString parseString()
    {
        if (atEnd())
            fail(QStringLiteral("a string is missing"));
        const QChar c = peek();
        if (c == u'"' || c == u'\'')
            return parseQuotedString(c);
        const qsizetype start = m_pos;
        while (!atEnd() && isUnquotedCharacter(peek()))
            ++m_pos;
        if (m_pos == start)
            fail(QStringLiteral("unexpected character '%1'").arg(c));
        return m_text.mid(start, m_pos - start);
    }

    QString parseQuotedString(QChar quote)
    {
        ++m_pos;
        QString result;
        while (true) {
            // The run up to the next quote or backslash is taken as it stands.
            qsizetype end = m_pos;
            while (end < m_text.size() && m_text[end] != quote && m_text[end] != u'\\')
                ++end;
            result.append(QStringView(m_text).sliced(m_pos, end - m_pos));
            m_pos = end;
            if (atEnd())
                fail(QStringLiteral("unterminated string"));
            if (m_text[m_pos++] == quote)
                return repairSurrogates(result);
            if (atEnd())
                fail(QStringLiteral("unterminated string"));
            result += parseEscape();
        }
    }

    // The character of the escape whose backslash was just read.
    QChar parseEscape()
    {
        const QChar c = m_text[m_pos++];
        switch (c.unicode()) {
        case 'a': return QChar(0x07);
        case 'b': return QChar(0x08);
        case 'f': return QChar(0x0C);
        case 'n': return QChar(0x0A);
        case 'r': return QChar(0x0D);
        case 't': return QChar(0x09);
        case 'v': return QChar(0x0B);
        case 'U': {
            // Up to four hex digits, one UTF-16 unit; pairs of units join into one character.
            char16_t unit = 0;
            int digits = 0;
            while (digits < 4 && !atEnd() && hexValue(peek()) >= 0) {
                unit = char16_t(unit * 16 + hexValue(m_text[m_pos++]));
                ++digits;
            }
            return digits == 0 ? QChar(u'U') : QChar(unit);
        }
        default:
            break;
        }
        if (c >= u'0' && c <= u'7') {
            int value = c.unicode() - '0';
            for (int digits = 1; digits < 3 && !atEnd() && peek() >= u'0' && peek() <= u'7'; ++digits)
                value = value * 8 + (m_text[m_pos++].unicode() - '0');
            return QChar(char16_t(value));
        }
        return c;  // \" \' \\ and any other escaped character stand for themselves
    }

    QVariantMap parseDictionaryContent(std::optional<QChar> terminator)
    {
        QVariantMap dictionary;
        while (true) {
            skipBlanks();
            if (atEnd()) {
                if (terminator)
                    fail(QStringLiteral("missing '}'"));
                return dictionary;
            }
            if (terminator && peek() == *terminator) {
                ++m_pos;
                return dictionary;
            }
            const QString key = parseString();
            skipBlanks();
            if (!atEnd() && peek() == u';') {
                // `"key";` is short for `"key" = "key";`
                ++m_pos;
                dictionary.insert(key, key);
                continue;
            }
            if (atEnd() || peek() != u'=')
                fail(QStringLiteral("missing '=' after a key"));
            ++m_pos;
            const QVariant value = parseValue();
            skipBlanks();
            if (atEnd() || peek() != u';')
                fail(QStringLiteral("missing ';' after a value"));
            ++m_pos;
            dictionary.insert(key, value);
        }
    }

    QVariantList parseArrayContent()
    {
        QVariantList array;
        skipBlanks();
        if (!atEnd() && peek() == u')') {
            ++m_pos;
            return array;
        }
        while (true) {
            array.append(parseValue());
            skipBlanks();
            if (atEnd())
                fail(QStringLiteral("missing ')'"));
            if (peek() == u')') {
                ++m_pos;
                return array;
            }
            if (peek() != u',')
                fail(QStringLiteral("missing ',' between array values"));
            ++m_pos;
            skipBlanks();
            if (!atEnd() && peek() == u')') {  // a trailing comma
                ++m_pos;
                return array;
            }
        }
    }

    QByteArray parseData()
    {
        QByteArray data;
        int pending = -1;
        while (true) {
            if (atEnd())
                fail(QStringLiteral("missing '>'"));
            const QChar c = m_text[m_pos++];
            if (c == u'>')
                break;
            if (c.isSpace())
                continue;
            const int nibble = hexValue(c);
            if (nibble < 0)
                fail(QStringLiteral("unexpected character '%1' in data").arg(c));
            if (pending < 0) {
                pending = nibble;
            } else {
                data.append(char(pending * 16 + nibble));
                pending = -1;
            }
        }
        if (pending >= 0)
            fail(QStringLiteral("odd number of hex digits in data"));
        return data;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    int m_depth = 0;
};

} // namespace

QString decodeText(const QByteArray &data)
{
    const QByteArrayView bytes(data);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decode(bytes.sliced(3), QStringConverter::Utf8);
    if (bytes.startsWith("\xFF\xFE"))
        return decode(bytes.sliced(2), QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return decode(bytes.sliced(2), QStringConverter::Utf16BE);
    if (!bytes.contains('\0'))
        return decode(bytes, QStringConverter::Utf8);
    // UTF-16 without a mark: ASCII text has its NUL bytes in the high half of each unit.
    qsizetype zerosAtEven = 0;
    qsizetype zerosAtOdd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? zerosAtEven : zerosAtOdd);
    }
    return decode(bytes, zerosAtOdd >= zerosAtEven ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
}

QVariant parse(const QString &text)
{
    return Parser(text).parseRoot();
}

} // namespace velmora::OldStylePropertyList
