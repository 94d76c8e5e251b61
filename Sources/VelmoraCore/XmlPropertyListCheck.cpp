/*
 * Walks the bytes of an XML property list from one '<' to the next, without building a tree. run()
 * picks a handler by the characters that follow the '<', and the handler must leave m_i just past
 * what it consumed, or throw. Start tags push their name on m_open and end tags pop it, so the
 * size of that stack is the current element depth.
 */
#include "XmlPropertyListCheck.h"

#include "PropertyList.h"
#include "PropertyListError.h"

#include <vector>

namespace velmora {

namespace {

// Every element counts; the <plist> root and a leaf element such as <string> sit around the
// containers, so a list may hold maxNestingDepth containers inside each other.
constexpr qsizetype maxElementDepth = PropertyList::maxNestingDepth + 2;

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class XmlScanner {
public:
    explicit XmlScanner(QByteArrayView xml) : m_xml(xml) {}

    void run()
    {
        // Text between tags is skipped: it holds no '<' of its own.
        while ((m_i = m_xml.indexOf('<', m_i)) >= 0) {
            const QByteArrayView rest = m_xml.sliced(m_i);
            // The order of these tests matters: the comment, CDATA and DOCTYPE openers all begin
            // with "<!" and must be tried before the general "<!" refusal, and startTag() takes
            // only what is left.
            if (rest.startsWith("<!--"))
                skipPast("-->", 4, "a comment");
            else if (rest.startsWith("<![CDATA["))
                skipPast("]]>", 9, "a CDATA section");
            else if (rest.startsWith("<?"))
                processingInstruction();
            else if (rest.startsWith("<!DOCTYPE"))
                doctype();
            else if (rest.startsWith("<!"))
                malformed("an unknown declaration");
            else if (rest.startsWith("</"))
                endTag();
            else
                startTag();
        }
    }

private:
    // Handlers move m_i only once their construct has passed its checks, so the reported byte is
    // the '<' where the faulty construct begins.
    [[noreturn]] void malformed(const char *what) const
    {
        throw propertyListError(PropertyListErrorCode::Malformed,
                                QStringLiteral("The XML property list is malformed at byte %1: %2.")
                                    .arg(m_i)
                                    .arg(QLatin1String(what)));
    }

    // Gives '\0' past the end. A NUL byte in the text looks the same, which is why doctype() also
    // compares the index with the size.
    char at(qsizetype j) const { return j < m_xml.size() ? m_xml[j] : '\0'; }

    // The index of the next `c` from `from`, which must come before the end.
    qsizetype required(char c, qsizetype from, const char *what) const
    {
        const qsizetype found = m_xml.indexOf(c, from);
        if (found < 0)
            malformed(what);
        return found;
    }

    void skipPast(QByteArrayView terminator, qsizetype openerLength, const char *what)
    {
        // The search starts behind the opener, so its own characters cannot serve as the
        // terminator: in "<!-->" the search begins at the '>', and the comment is not yet closed.
        const qsizetype end = m_xml.indexOf(terminator, m_i + openerLength);
        if (end < 0)
            malformed(what);
        m_i = end + terminator.size();
    }

    // Ends at the first "?>"; libplist skips double-quoted spans, so these must pair up inside.
    void processingInstruction()
    {
        const qsizetype end = m_xml.indexOf("?>", m_i + 2);
        if (end < 0)
            malformed("a processing instruction that does not end");
        // With <?a "?>" ?> the first "?>" lies inside the quotes and leaves one '"' before it, an
        // odd count, so the text is refused.
        if (m_xml.sliced(m_i, end - m_i).count('"') % 2 != 0)
            malformed("an unpaired '\"' in a processing instruction");
        m_i = end + 2;
    }

    // "<!DOCTYPE name PUBLIC "..." "...">" without an internal subset.
    void doctype()
    {
        // Nine is the length of "<!DOCTYPE".
        qsizetype j = m_i + 9;
        for (;; ++j) {
            const char c = at(j);
            if (c == '\0' && j >= m_xml.size())
                malformed("a document type declaration that does not end");
            if (c == '>')
                break;
            if (c == '"') {
                // j lands on the closing quote and the loop's ++j steps over it, so a '>' inside a
                // double-quoted literal does not end the declaration.
                j = required('"', j + 1, "an unterminated literal");
            } else if (c == '\'') {
                const qsizetype close = required('\'', j + 1, "an unterminated literal");
                const QByteArrayView literal = m_xml.sliced(j + 1, close - j - 1);
                if (literal.contains('"') || literal.contains('>') || literal.contains('['))
                    malformed("'\"', '>' or '[' in a single-quoted literal");
                j = close;
            } else if (c == '[') {
                malformed("an internal document type subset");
            } else if (c == '<') {
                malformed("'<' in a document type declaration");
            }
        }
        m_i = j + 1;
    }

    void startTag()
    {
        qsizetype j = m_i + 1;
        const qsizetype nameStart = j;
        // The name also stops at '/', so "<dict/>" yields "dict".
        while (j < m_xml.size() && !isWhiteSpace(m_xml[j]) && !QByteArrayView("/>=<\"'").contains(m_xml[j]))
            ++j;
        if (j == nameStart)
            malformed("a tag without a name");
        const QByteArrayView name = m_xml.sliced(nameStart, j - nameStart);
        for (;; ++j) {
            if (j >= m_xml.size())
                malformed("a tag that is cut off");
            const char c = m_xml[j];
            if (c == '>')
                break;
            if (c == '<')
                malformed("'<' inside a tag");
            if (c == '"' || c == '\'') {
                const qsizetype close = required(c, j + 1, "an unterminated attribute value");
                const QByteArrayView value = m_xml.sliced(j + 1, close - j - 1);
                if (value.contains('<'))
                    malformed("'<' in an attribute value");
                // A double-quoted value may hold '>', since the jump to its closing quote passes
                // over it.
                if (c == '\'' && (value.contains('>') || value.contains('"')))
                    malformed("'>' or '\"' in a single-quoted attribute value");
                j = close;
            }
        }
        // j stands on the closing '>'. In "<true/>" the byte before it is '/', while in <a b="/">
        // it is the quote, so a slash inside a value does not count. A self-closing element never
        // enters m_open and adds no depth.
        const bool selfClosing = m_xml[j - 1] == '/';
        m_i = j + 1;
        if (selfClosing)
            return;
        m_open.push_back(name);
        // Tested after the push, so exactly maxElementDepth open elements pass and one more
        // throws.
        if (qsizetype(m_open.size()) > maxElementDepth)
            throw propertyListTooDeepError();
    }

    void endTag()
    {
        qsizetype j = m_i + 2;
        const qsizetype nameStart = j;
        while (j < m_xml.size() && !isWhiteSpace(m_xml[j]) && m_xml[j] != '>' && m_xml[j] != '<')
            ++j;
        const QByteArrayView name = m_xml.sliced(nameStart, j - nameStart);
        while (j < m_xml.size() && isWhiteSpace(m_xml[j]))
            ++j;
        if (at(j) != '>')
            malformed("an end tag that is cut off or has attributes");
        // The name must equal that of the innermost open element, byte for byte: "<a><b></a>" is
        // refused at "</a>" because "b" is still open.
        if (m_open.empty() || m_open.back() != name)
            malformed("an end tag that closes no open element");
        m_open.pop_back();
        m_i = j + 1;
    }

    const QByteArrayView m_xml;
    qsizetype m_i = 0;
    // The names are views into m_xml, not copies, so the caller's bytes must stay alive and
    // unchanged during the scan.
    std::vector<QByteArrayView> m_open;   // names of the open elements, innermost last
};

} // namespace

void checkXmlPropertyList(QByteArrayView xml)
{
    XmlScanner(xml).run();
}

} // namespace velmora
