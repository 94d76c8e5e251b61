#include "GlobPattern.h"

#include "Glob.h"
#include "WildcardMatch.h"

#include <algorithm>

namespace velmora {

namespace {

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

} // namespace

GlobPattern::GlobPattern(const QString &pattern)
    : m_source(pattern)
    , m_plain(GlobText::isPlainAscii(pattern))
    , m_lowered(m_plain ? pattern.toLower() : QString())
    , m_text(pattern)
{
}

bool GlobPattern::matches(const QString &value) const
{
    if (!m_plain || !GlobText::isPlainAscii(value))
        return matches(GlobText(value));
    const QChar *pattern = m_lowered.constData();
    const QChar *text = value.constData();
    return wildcardMatches(
        m_lowered.size(), value.size(), [&](qsizetype p) { return pattern[p] == u'*'; },
        [&](qsizetype p) { return pattern[p] == u'?'; },
        [&](qsizetype p, qsizetype v) { return pattern[p].unicode() == asciiLower(text[v].unicode()); });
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
    if (GlobText::isPlainAscii(value))
        return std::any_of(patterns.cbegin(), patterns.cend(), [&](const GlobPattern &p) { return p.matches(value); });
    const GlobText prepared(value);
    return std::any_of(patterns.cbegin(), patterns.cend(), [&](const GlobPattern &p) { return p.matches(prepared); });
}

} // namespace velmora
