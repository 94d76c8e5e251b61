#include "Glob.h"

#include <QList>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace velmora {

namespace {

// The user-perceived characters of `text`, lower-cased and in one canonical form, so that equal
// views mean canonically equivalent characters. The views point into `storage`.
QList<QStringView> caselessCharacters(const QString &text, QString &storage)
{
    storage = text.normalized(QString::NormalizationForm_C).toLower().normalized(QString::NormalizationForm_C);
    QList<QStringView> characters;
    characters.reserve(storage.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, storage);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end > start)
            characters.append(QStringView(storage).mid(start, end - start));
        start = end;
    }
    return characters;
}

bool isCharacter(QStringView character, char16_t wanted)
{
    return character.size() == 1 && character.front() == QChar(wanted);
}

} // namespace

bool Glob::matches(const QString &pattern, const QString &value)
{
    QString patternStorage;
    QString valueStorage;
    const QList<QStringView> p = caselessCharacters(pattern, patternStorage);
    const QList<QStringView> v = caselessCharacters(value, valueStorage);

    qsizetype pi = 0;
    qsizetype vi = 0;
    qsizetype star = -1;        // pattern position of the last star seen
    qsizetype starValue = 0;    // value position that star was last tried from
    while (vi < v.size()) {
        if (pi < p.size() && isCharacter(p[pi], u'?')) {
            ++pi;
            ++vi;
        } else if (pi < p.size() && p[pi] == v[vi]) {
            ++pi;
            ++vi;
        } else if (pi < p.size() && isCharacter(p[pi], u'*')) {
            star = pi;
            starValue = vi;
            ++pi;
        } else {
            if (star < 0)
                return false;
            // The last star absorbs one more character.
            vi = ++starValue;
            pi = star + 1;
        }
    }
    while (pi < p.size() && isCharacter(p[pi], u'*'))
        ++pi;
    return pi == p.size();
}

bool Glob::matchesAny(const QStringList &patterns, const QString &value)
{
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&value](const QString &pattern) { return matches(pattern, value); });
}

} // namespace velmora
