#pragma once

#include "GlobText.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// One glob pattern made ready once for matching many values (the rules are Glob's). A value of
// plain ASCII is matched as it stands, without preparing or copying it, and the common shapes of
// a plain pattern ("name", "prefix*", "*suffix", "*part*") by a direct comparison; anything else
// goes the full way of GlobText. Immutable; any thread.
class GlobPattern {
public:
    explicit GlobPattern(const QString &pattern);

    bool matches(const QString &value) const;
    bool matches(const GlobText &value) const;

    static QList<GlobPattern> compileAll(const QStringList &patterns);
    // True when one of the patterns matches, tried in order; the value is prepared at most once.
    static bool anyMatches(const QList<GlobPattern> &patterns, const QString &value);

    const QString &source() const { return m_source; }

private:
    enum class Shape { exact, prefix, suffix, contains, general };
    // The ASCII characters of a text, one bit each.
    struct CharacterSet {
        quint64 low = 0;
        quint64 high = 0;

        void add(char16_t c) { (c < 64 ? low : high) |= quint64(1) << (c & 63); }
        bool covers(const CharacterSet &other) const { return (other.low & ~low) == 0 && (other.high & ~high) == 0; }
    };
    class LoweredAscii;

    // A plain pattern against a plain value.
    bool matchesLowered(const LoweredAscii &value) const;

    QString m_source;
    bool m_plain;       // plain ASCII: m_lowered holds it, one code unit per character
    QString m_lowered;
    Shape m_shape = Shape::general;
    QString m_literal;  // the text around the stars of the exact, prefix, suffix and contains shapes
    CharacterSet m_required;  // every character but the wildcards: a matching value has them all
    GlobText m_text;
};

} // namespace velmora
