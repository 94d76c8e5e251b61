// Templates of any text formatted with arguments of every kind in locales with other digits and
// separators: the formatter never fails, whatever directives the template holds. Templates are
// the string tables' own short texts; a width or precision may be up to 9999, so a long template
// of such directives would only measure memory.
#include "FuzzInput.h"
#include "TextFormatter.h"

#include <limits>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FormatArgs args{42, -7LL, std::numeric_limits<long long>::min(), 2.25, -0.0,
                                 std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                 1e300, QStringLiteral("text %@ %1$@"), QString()};
    static const QList<QLocale> locales{QLocale::c(), QLocale(QStringLiteral("de_DE")), QLocale(QStringLiteral("ar_EG"))};
    if (size > 64 * 1024)
        return 0;
    const QString templ = QString::fromUtf8(fuzz::wholeInput(data, size));
    for (const QLocale &locale : locales) {
        TextFormatter::format(templ, args, locale);
        TextFormatter::format(templ, {}, locale);
    }
    return 0;
}
