#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// Ordering by Unicode code point. QString's operator< compares UTF-16 units, which puts
// characters beyond U+FFFF before U+E000..U+FFFF.
bool codePointLess(const QString &a, const QString &b);
void sortByCodePoint(QStringList &strings);

} // namespace velmora
