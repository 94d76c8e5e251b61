#include "CodePointOrder.h"

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {
// UTF-16 order equals code-point order except that U+E000..U+FFFF must sort below the
// surrogates; shifting both ranges at the first difference fixes that (both units of a pair
// move together, so pairs keep their order).
char16_t inCodePointOrder(char16_t unit)
{
    if (unit < 0xD800)
        return unit;
    return unit >= 0xE000 ? char16_t(unit - 0x800) : char16_t(unit + 0x2000);
}
} // namespace

bool codePointLess(const QString &a, const QString &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    const char16_t *const left = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *const right = reinterpret_cast<const char16_t *>(b.constData());
    qsizetype i = 0;
    // Paths share long beginnings: those are passed four units at a time.
    while (i + 4 <= common && std::memcmp(left + i, right + i, 4 * sizeof(char16_t)) == 0)
        i += 4;
    while (i < common && left[i] == right[i])
        ++i;
    if (i == common)
        return a.size() < b.size();
    return inCodePointOrder(left[i]) < inCodePointOrder(right[i]);
}

void sortByCodePoint(QStringList &strings)
{
    std::stable_sort(strings.begin(), strings.end(), codePointLess);
}

} // namespace velmora
