/*
 * Lower-cases text and records where each character starts and how long it is, so at() returns
 * views without copying. Plain ASCII takes a short cut with one-unit bounds.
 */
#include "GlobText.h"

#include <QTextBoundaryFinder>

namespace velmora {

bool GlobText::isPlainAscii(QStringView text)
{
    for (QChar c : text) {
        // CR followed by LF is one grapheme, which one-unit bounds would split.
        if (c.unicode() >= 0x80 || c == u'\r')
            return false;
    }
    return true;
}

GlobText::GlobText(const QString &text)
{
    if (isPlainAscii(text)) {
        m_storage = text.toLower();
        m_bounds.reserve(m_storage.size());
        for (qsizetype i = 0; i < m_storage.size(); ++i)
            m_bounds.append({i, 1});
        return;
    }
    // Lower-casing can undo composition, hence the second normalisation.
    m_storage = text.normalized(QString::NormalizationForm_C).toLower().normalized(QString::NormalizationForm_C);
    m_bounds.reserve(m_storage.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_storage);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end > start)
            m_bounds.append({start, end - start});
        start = end;
    }
}

} // namespace velmora
