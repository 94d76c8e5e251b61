/*
 * Folds names and identifiers once at construction, then answers each query by folding it the same
 * way and testing for substrings. Entries keep the order of the source list, so a match is
 * reported as an index into that list.
 */
#include "AppSearchIndex.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace velmora {

namespace {

bool isTrimmed(QChar c)
{
    // Tab is a control character, outside the space separator category, so it needs its own test.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

AppSearchIndex::AppSearchIndex(const QList<InstalledApp> &apps)
{
    m_entries.reserve(apps.size());
    for (const InstalledApp &app : apps)
        m_entries.append(Entry{folded(app.name), folded(app.bundleIdentifier.value_or(QString()))});
}

QString AppSearchIndex::trimmedQuery(const QString &query)
{
    // Every space separator is a single UTF-16 unit, so no surrogate pair is ever split.
    qsizetype start = 0;
    qsizetype end = query.size();
    while (start < end && isTrimmed(query.at(start)))
        ++start;
    while (end > start && isTrimmed(query.at(end - 1)))
        --end;
    return query.mid(start, end - start);
}

QString AppSearchIndex::folded(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QString composed = text.normalized(QString::NormalizationForm_C);
    // Full case folding may lengthen the text (ß to ss); ask again with the size it needs.
    QString result(composed.size() + 8, Qt::Uninitialized);
    // The first pass has eight spare units; if folding grows the text beyond that, ICU reports the
    // full length and the second pass runs with exactly that size.
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length =
            u_strFoldCase(reinterpret_cast<UChar *>(result.data()), int32_t(result.size()),
                          reinterpret_cast<const UChar *>(composed.constData()), int32_t(composed.size()),
                          U_FOLD_CASE_DEFAULT, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            result.resize(length);
            continue;
        }
        if (U_FAILURE(status))
            return composed.toCaseFolded();
        result.resize(length);
        // Folding can split a composed letter into base and accents, so the result is composed
        // again; otherwise equal texts could differ unit by unit.
        return result.normalized(QString::NormalizationForm_C);
    }
    return composed.toCaseFolded();
}

QList<int> AppSearchIndex::matches(const QString &trimmed) const
{
    QList<int> result;
    // An empty needle is contained in every string and would match all entries.
    const QString needle = folded(trimmed);
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const Entry &entry = m_entries.at(i);
        if (entry.name.contains(needle) || entry.bundleIdentifier.contains(needle))
            result.append(i);
    }
    return result;
}

} // namespace velmora
