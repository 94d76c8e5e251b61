#pragma once

#include "GlobText.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// One glob pattern made ready once for matching many values (the rules are Glob's). A value of
// plain ASCII is matched as it stands, without preparing or copying it; anything else goes the
// full way of GlobText. Immutable; any thread.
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
    QString m_source;
    bool m_plain;       // plain ASCII: m_lowered holds it, one code unit per character
    QString m_lowered;
    GlobText m_text;
};

} // namespace velmora
