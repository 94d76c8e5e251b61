#include "TextFormatter.h"

#include <charconv>
#include <optional>
#include <string>

namespace velmora {

namespace {

enum class Conversion { Object, Signed, Unsigned, Real };

struct Directive {
    Conversion conversion;
    std::optional<int> position;   // 1-based, for %N$...
    std::optional<int> precision;  // for %.Nf
    qsizetype length;              // characters consumed, '%' included
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads a run of digits at `i`; none when there is no digit or the number is absurdly large.
std::optional<int> readNumber(const QString &text, qsizetype &i)
{
    const qsizetype start = i;
    qint64 value = 0;
    while (i < text.size() && isDigit(text[i])) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 9999)
            return std::nullopt;
        ++i;
    }
    if (i == start)
        return std::nullopt;
    return int(value);
}

// Parses the directive that starts with the '%' at `start`; none when it is not one we render.
std::optional<Directive> parseDirective(const QString &text, qsizetype start)
{
    qsizetype i = start + 1;
    Directive directive{Conversion::Object, std::nullopt, std::nullopt, 0};

    const qsizetype afterPercent = i;
    if (auto number = readNumber(text, i); number && i < text.size() && text[i] == u'$') {
        if (*number < 1)
            return std::nullopt;
        directive.position = number;
        ++i;
    } else {
        i = afterPercent;
    }

    if (i < text.size() && text[i] == u'.') {
        ++i;
        directive.precision = readNumber(text, i);
        if (!directive.precision)
            return std::nullopt;
    }

    int longs = 0;
    while (i < text.size() && text[i] == u'l' && longs < 2) {
        ++longs;
        ++i;
    }
    if (i >= text.size())
        return std::nullopt;

    const QChar c = text[i];
    if (c == u'@' && longs == 0)
        directive.conversion = Conversion::Object;
    else if (c == u'd' || c == u'i')
        directive.conversion = Conversion::Signed;
    else if (c == u'u')
        directive.conversion = Conversion::Unsigned;
    else if (c == u'f' && longs == 0)
        directive.conversion = Conversion::Real;
    else
        return std::nullopt;

    // A precision belongs to %f only.
    if (directive.precision && directive.conversion != Conversion::Real)
        return std::nullopt;
    directive.length = i + 1 - start;
    return directive;
}

// The text of an argument where no number is asked for, or where its kind does not fit.
QString plainText(const FormatArg &arg)
{
    switch (arg.kind()) {
    case FormatArg::Kind::Integer:
        return QString::number(arg.integer());
    case FormatArg::Kind::Real:
        return QLocale::c().toString(arg.real(), 'g', QLocale::FloatingPointShortest);
    case FormatArg::Kind::Text:
        return arg.text();
    }
    return {};
}

// Fixed-point digits rounded exactly as printf rounds them (2.25 at one place gives 2.2), with
// the locale's decimal separator, minus sign and digits.
QString fixedPoint(double value, int precision, const QLocale &locale)
{
    std::string buffer(size_t(precision) + 400, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, precision);
    if (result.ec != std::errc())
        return locale.toString(value, 'f', precision);
    const QString zero = locale.zeroDigit();
    const bool latinDigits = zero == u"0" || zero.size() != 1;
    QString text;
    for (const char *c = buffer.data(); c != result.ptr; ++c) {
        if (*c == '.')
            text += locale.decimalPoint();
        else if (*c == '-')
            text += locale.negativeSign();
        else if (*c >= '0' && *c <= '9' && !latinDigits)
            text += QChar(char16_t(zero[0].unicode() + (*c - '0')));  // digits of one script are contiguous
        else
            text += QLatin1Char(*c);
    }
    return text;
}

QString render(const Directive &directive, const FormatArg &arg, const QLocale &numberLocale)
{
    switch (directive.conversion) {
    case Conversion::Object:
        return plainText(arg);
    case Conversion::Signed:
        if (arg.kind() == FormatArg::Kind::Integer)
            return numberLocale.toString(arg.integer());
        return plainText(arg);
    case Conversion::Unsigned:
        if (arg.kind() == FormatArg::Kind::Integer)
            return numberLocale.toString(qulonglong(arg.integer()));
        return plainText(arg);
    case Conversion::Real: {
        const int precision = directive.precision.value_or(6);
        if (arg.kind() == FormatArg::Kind::Real)
            return fixedPoint(arg.real(), precision, numberLocale);
        if (arg.kind() == FormatArg::Kind::Integer)
            return fixedPoint(double(arg.integer()), precision, numberLocale);
        return plainText(arg);
    }
    }
    return {};
}

} // namespace

QString TextFormatter::format(const QString &templ, const FormatArgs &args, const QLocale &locale)
{
    // Formatted numbers are never grouped, as with the platform's own formatter.
    QLocale numberLocale = locale;
    numberLocale.setNumberOptions(QLocale::OmitGroupSeparator);

    QString result;
    result.reserve(templ.size());
    qsizetype nextSequential = 0;
    qsizetype i = 0;
    while (i < templ.size()) {
        const qsizetype percent = templ.indexOf(u'%', i);
        if (percent < 0) {
            result += QStringView(templ).mid(i);
            break;
        }
        result += QStringView(templ).mid(i, percent - i);
        if (percent + 1 < templ.size() && templ[percent + 1] == u'%') {
            result += u'%';
            i = percent + 2;
            continue;
        }
        const auto directive = parseDirective(templ, percent);
        if (!directive) {
            // Not a directive we know: keep the '%' as written and go on after it.
            result += u'%';
            i = percent + 1;
            continue;
        }
        const qsizetype index = directive->position ? *directive->position - 1 : nextSequential++;
        if (index < args.size())
            result += render(*directive, args[index], numberLocale);
        i = percent + directive->length;
    }
    return result;
}

} // namespace velmora
