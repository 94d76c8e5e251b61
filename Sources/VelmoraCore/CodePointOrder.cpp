#include "CodePointOrder.h"

#include <algorithm>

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
    const auto [left, right] = std::mismatch(a.cbegin(), a.cend(), b.cbegin(), b.cend());
    if (left == a.cend())
        return right != b.cend();
    if (right == b.cend())
        return false;
    return inCodePointOrder(left->unicode()) < inCodePointOrder(right->unicode());
}

void sortByCodePoint(QStringList &strings)
{
    std::stable_sort(strings.begin(), strings.end(), codePointLess);
}

} // namespace velmora
