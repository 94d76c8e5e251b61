#include "CodePointOrder.h"

#include <QStringView>
#include <algorithm>

namespace velmora {

namespace {
char32_t codePointAt(QStringView text, qsizetype &index)
{
    const QChar unit = text.at(index++);
    if (unit.isHighSurrogate() && index < text.size() && text.at(index).isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text.at(index++));
    return unit.unicode();
}
} // namespace

bool codePointLess(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = codePointAt(a, i);
        const char32_t y = codePointAt(b, j);
        if (x != y)
            return x < y;
    }
    return i == a.size() && j < b.size();
}

void sortByCodePoint(QStringList &strings)
{
    std::stable_sort(strings.begin(), strings.end(), codePointLess);
}

} // namespace velmora
