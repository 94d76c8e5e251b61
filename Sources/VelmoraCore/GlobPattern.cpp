/*
 * Sorts each pattern into a shape once, then matches values by the cheapest route that fits. The
 * constructor lower-cases a plain ASCII pattern, records the characters it needs and cuts out its
 * literal. Plain values are lowered into LoweredAscii and go to matchesLowered(); when either side
 * is not plain, both are compared as GlobText through Glob. anyMatches() shares one lowered value
 * across the plain patterns.
 */
#include "GlobPattern.h"

#include "Glob.h"
#include "WildcardMatch.h"

#include <QVarLengthArray>

#include <algorithm>

namespace velmora {

namespace {

bool hasWildcard(QStringView text)
{
    return text.contains(u'*') || text.contains(u'?');
}

} // namespace

// A plain ASCII value lower-cased on the stack (most names fit, so matching copies nothing to
// the heap), with the set of its characters: a pattern needing one it lacks fails at once.
class GlobPattern::LoweredAscii {
public:
    explicit LoweredAscii(QStringView text)
    {
        m_units.resize(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
            m_units[i] = QChar(lower);
            m_characters.add(lower);
        }
    }
    QStringView view() const { return QStringView(m_units.constData(), m_units.size()); }
    bool hasAll(const CharacterSet &required) const { return m_characters.covers(required); }

private:
    QVarLengthArray<QChar, 256> m_units;
    CharacterSet m_characters;
};

namespace {

// A short haystack searched directly: cheaper than a general search's set-up for names.
bool containsText(QStringView text, QStringView part)
{
    if (part.isEmpty())
        return true;
    const QChar first = part[0];
    // Negative when the part is longer than the text, so the loop does not run and the result is
    // false.
    const qsizetype last = text.size() - part.size();
    for (qsizetype i = 0; i <= last; ++i) {
        if (text[i] == first && text.sliced(i + 1, part.size() - 1) == part.sliced(1))
            return true;
    }
    return false;
}

} // namespace

GlobPattern::GlobPattern(const QString &pattern)
    : m_source(pattern)
    , m_plain(GlobText::isPlainAscii(pattern))
    , m_lowered(m_plain ? pattern.toLower() : QString())
    , m_text(pattern)
{
    // A pattern that is not plain stays general and is matched through m_text alone.
    if (!m_plain)
        return;
    const QStringView text(m_lowered);
    for (QChar c : text) {
        if (c != u'*' && c != u'?')
            m_required.add(c.unicode());
    }
    const bool leadingStar = text.startsWith(u'*');
    // A lone "*" counts as leading only, or the same star would be cut off twice; it becomes a
    // suffix shape with an empty literal, which every value ends with.
    const bool trailingStar = text.size() > 1 && text.endsWith(u'*');
    const QStringView literal = text.sliced(leadingStar ? 1 : 0).chopped(trailingStar ? 1 : 0);
    // A wildcard left inside keeps the general shape: "a*b" stays general, while "*Foo*" gives
    // contains with the literal "foo".
    if (hasWildcard(literal))
        return;
    m_literal = literal.toString();
    m_shape = leadingStar && trailingStar ? Shape::contains
            : leadingStar                 ? Shape::suffix
            : trailingStar                ? Shape::prefix
                                          : Shape::exact;
}

bool GlobPattern::matchesLowered(const LoweredAscii &lowered) const
{
    // For "*kit" the value "safari" is rejected here, as it has no k; passing proves nothing about
    // order or count, so the shape is still checked.
    if (!lowered.hasAll(m_required))
        return false;
    const QStringView value = lowered.view();
    switch (m_shape) {
    case Shape::exact:
        return value == QStringView(m_literal);
    case Shape::prefix:
        return value.startsWith(m_literal);
    case Shape::suffix:
        return value.endsWith(m_literal);
    case Shape::contains:
        return containsText(value, m_literal);
    case Shape::general:
        break;
    }
    const QChar *pattern = m_lowered.constData();
    return wildcardMatches(
        m_lowered.size(), value.size(), [&](qsizetype p) { return pattern[p] == u'*'; },
        [&](qsizetype p) { return pattern[p] == u'?'; }, [&](qsizetype p, qsizetype v) { return pattern[p] == value[v]; });
}

bool GlobPattern::matches(const QString &value) const
{
    // Both sides must be plain: a non-ASCII pattern can match an ASCII value, as the Kelvin sign
    // normalises to K.
    if (m_plain && GlobText::isPlainAscii(value))
        return matchesLowered(LoweredAscii(value));
    return matches(GlobText(value));
}

bool GlobPattern::matches(const GlobText &value) const
{
    return Glob::matches(m_text, value);
}

QList<GlobPattern> GlobPattern::compileAll(const QStringList &patterns)
{
    QList<GlobPattern> compiled;
    compiled.reserve(patterns.size());
    for (const QString &pattern : patterns)
        compiled.append(GlobPattern(pattern));
    return compiled;
}

bool GlobPattern::anyMatches(const QList<GlobPattern> &patterns, const QString &value)
{
    if (GlobText::isPlainAscii(value)) {
        const LoweredAscii lowered(value);
        return std::any_of(patterns.cbegin(), patterns.cend(), [&](const GlobPattern &p) {
            return p.m_plain ? p.matchesLowered(lowered) : p.matches(value);
        });
    }
    // Even plain patterns need GlobText here, so the value is segmented once and shared.
    const GlobText prepared(value);
    return std::any_of(patterns.cbegin(), patterns.cend(), [&](const GlobPattern &p) { return p.matches(prepared); });
}

} // namespace velmora
