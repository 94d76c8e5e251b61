#include "TextFormatter.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace velmora {

namespace {

// Widths and precisions beyond this are taken for a mistake: the directive is left as written.
constexpr int maxNumber = 9999;

enum class Length { None, Char, Short, Long };

struct Directive {
    QChar conversion;
    bool supported = true;          // false: consumes its argument and stays as written
    std::optional<int> position;    // 1-based, for %N$...
    bool leftAlign = false;         // -
    bool plus = false;              // +
    bool space = false;             // ' '
    bool alternate = false;         // #
    bool zeroPad = false;           // 0
    std::optional<int> width;
    std::optional<int> widthPosition;      // %*N$d: the width is argument N
    bool widthFromNextArgument = false;    // %*d
    std::optional<int> precision;
    std::optional<int> precisionPosition;
    bool precisionFromNextArgument = false;
    Length length = Length::None;
    qsizetype size = 0;             // characters consumed, '%' included
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Reads a run of digits at `i`, saturating; none when there is no digit.
std::optional<int> readNumber(const QString &text, qsizetype &i)
{
    const qsizetype start = i;
    qint64 value = 0;
    while (i < text.size() && isDigit(text[i])) {
        value = qMin<qint64>(value * 10 + (text[i].unicode() - u'0'), maxNumber + 1);
        ++i;
    }
    if (i == start)
        return std::nullopt;
    return int(value);
}

// "N$" at `i`: the position N. Leaves `i` alone when there is none.
std::optional<int> readPosition(const QString &text, qsizetype &i)
{
    qsizetype j = i;
    const auto number = readNumber(text, j);
    if (!number || j >= text.size() || text[j] != u'$')
        return std::nullopt;
    i = j + 1;
    return number;
}

// A width or precision: digits, "*" or "*N$". False when it is malformed.
bool readAmount(const QString &text, qsizetype &i, std::optional<int> &amount, std::optional<int> &position,
                bool &fromNextArgument)
{
    if (i < text.size() && text[i] == u'*') {
        ++i;
        position = readPosition(text, i);
        if (position && *position < 1)
            return false;
        fromNextArgument = !position;
        return true;
    }
    amount = readNumber(text, i);
    return true;
}

Length readLength(const QString &text, qsizetype &i)
{
    auto next = [&](char16_t c) { return i < text.size() && text[i] == c; };
    if (next(u'h')) {
        ++i;
        if (next(u'h')) {
            ++i;
            return Length::Char;
        }
        return Length::Short;
    }
    if (next(u'l')) {
        ++i;
        if (next(u'l'))
            ++i;
        return Length::Long;
    }
    if (next(u'j') || next(u'z') || next(u't') || next(u'q') || next(u'L')) {
        ++i;
        return Length::Long;
    }
    return Length::None;
}

// Parses the directive that starts with the '%' at `start`; none when the '%' begins no directive
// (it is then kept as a plain character).
std::optional<Directive> parseDirective(const QString &text, qsizetype start)
{
    Directive d;
    qsizetype i = start + 1;
    if (const qsizetype before = i; auto position = readPosition(text, i)) {
        if (*position < 1)
            return std::nullopt;
        d.position = position;
    } else {
        i = before;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'-')
            d.leftAlign = true;
        else if (c == u'+')
            d.plus = true;
        else if (c == u' ')
            d.space = true;
        else if (c == u'#')
            d.alternate = true;
        else if (c == u'0')
            d.zeroPad = true;
        else
            break;
    }
    if (!readAmount(text, i, d.width, d.widthPosition, d.widthFromNextArgument))
        return std::nullopt;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        if (!readAmount(text, i, d.precision, d.precisionPosition, d.precisionFromNextArgument))
            return std::nullopt;
        if (!d.precision && !d.precisionPosition && !d.precisionFromNextArgument)
            d.precision = 0;   // "%.f" is a precision of zero
    }
    d.length = readLength(text, i);
    if (i >= text.size() || !(isAsciiLetter(text[i]) || text[i] == u'@'))
        return std::nullopt;
    d.conversion = text[i];
    d.size = i + 1 - start;
    static const QString known = QStringLiteral("@diuxXocsfFeEgG");
    d.supported = known.contains(d.conversion) && d.width.value_or(0) <= maxNumber && d.precision.value_or(0) <= maxNumber;
    return d;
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

// C-locale number text in the locale's digits, decimal separator and signs; never grouped.
QString localized(const std::string &ascii, const QLocale &locale)
{
    const QString zero = locale.zeroDigit();
    const bool latinDigits = zero == u"0" || zero.size() != 1;
    QString text;
    text.reserve(qsizetype(ascii.size()));
    for (const char c : ascii) {
        if (c == '.')
            text += locale.decimalPoint();
        else if (c == '-')
            text += locale.negativeSign();
        else if (c == '+')
            text += locale.positiveSign();
        else if (c >= '0' && c <= '9' && !latinDigits)
            text += QChar(char16_t(zero[0].unicode() + (c - '0')));   // digits of one script are contiguous
        else
            text += QLatin1Char(c);
    }
    return text;
}

// Pads to the width with spaces, on the left unless left-aligned.
QString padded(QString text, const Directive &d, int width)
{
    if (text.size() < width) {
        const QString fill(width - text.size(), u' ');
        text = d.leftAlign ? text + fill : fill + text;
    }
    return text;
}

// "-", "+", " " or nothing before a signed number.
std::string signOf(bool negative, const Directive &d)
{
    return negative ? "-" : d.plus ? "+" : d.space ? " " : "";
}

// Zeros between the sign or prefix and the digits, up to the width, when the '0' flag asks.
void zeroFill(std::string &digits, size_t prefixLength, const Directive &d, int width, bool allowed)
{
    if (allowed && d.zeroPad && !d.leftAlign && digits.size() < size_t(width))
        digits.insert(prefixLength, size_t(width) - digits.size(), '0');
}

QString integer(const Directive &d, qint64 value, int width, std::optional<int> precision, const QLocale &locale)
{
    const char conversion = char(d.conversion.unicode());
    const bool isSigned = conversion == 'd' || conversion == 'i';
    // Arguments are 64-bit, so without a length (or with l, ll, j, z, t) nothing is cut; h and
    // hh cut as printf does.
    bool negative = false;
    quint64 magnitude = 0;
    if (isSigned) {
        const qint64 cut = d.length == Length::Char ? qint64(qint8(value)) : d.length == Length::Short ? qint64(qint16(value)) : value;
        negative = cut < 0;
        magnitude = negative ? quint64(0) - quint64(cut) : quint64(cut);
    } else {
        magnitude = d.length == Length::Char ? quint64(quint8(value)) : d.length == Length::Short ? quint64(quint16(value)) : quint64(value);
    }

    const int base = conversion == 'x' || conversion == 'X' ? 16 : conversion == 'o' ? 8 : 10;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, base).ptr;
    std::string digits(buffer, end);
    if (conversion == 'X')
        for (char &c : digits)
            c = char(std::toupper(uchar(c)));
    if (precision && *precision == 0 && magnitude == 0)
        digits.clear();
    if (precision && digits.size() < size_t(*precision))
        digits.insert(0, size_t(*precision) - digits.size(), '0');
    if (d.alternate && base == 8 && (digits.empty() || digits.front() != '0'))
        digits.insert(0, 1, '0');

    std::string prefix = isSigned ? signOf(negative, d) : "";
    if (d.alternate && base == 16 && magnitude != 0)
        prefix = conversion == 'X' ? "0X" : "0x";
    std::string text = prefix + digits;
    zeroFill(text, prefix.size(), d, width, !precision);
    if (base != 10)
        return padded(QString::fromLatin1(text.data(), qsizetype(text.size())), d, width);
    return padded(localized(text, locale), d, width);
}

// %#g: %g that keeps its trailing zeros and its decimal point.
std::string alternateGeneral(double magnitude, int precision)
{
    const int significant = precision == 0 ? 1 : precision;
    // Room for every digit the precision asks for, in either form: a shorter buffer leaves
    // to_chars nothing written, and no exponent to read.
    std::string room(size_t(significant) + 400, '\0');
    char *const buffer = room.data(), *const bufferEnd = buffer + room.size();
    auto scientific = std::to_chars(buffer, bufferEnd, magnitude, std::chars_format::scientific, significant - 1);
    const std::string e(buffer, scientific.ptr);
    const int exponent = std::stoi(e.substr(e.find('e') + 1));
    std::string text;
    if (exponent < -4 || exponent >= significant) {
        text = e;
        if (text.find('.') == std::string::npos)
            text.insert(text.find('e'), ".");
    } else {
        auto fixed = std::to_chars(buffer, bufferEnd, magnitude, std::chars_format::fixed, significant - 1 - exponent);
        text.assign(buffer, fixed.ptr);
        if (text.find('.') == std::string::npos)
            text += '.';
    }
    return text;
}

QString real(const Directive &d, double value, int width, std::optional<int> precision, const QLocale &locale)
{
    const char conversion = char(d.conversion.unicode());
    const bool upper = conversion == 'F' || conversion == 'E' || conversion == 'G';
    const char lower = char(std::tolower(uchar(conversion)));
    const std::string sign = signOf(std::signbit(value) && !std::isnan(value), d);
    const double magnitude = std::fabs(value);
    const int places = precision.value_or(6);

    std::string body;
    if (!std::isfinite(value)) {
        body = std::isnan(value) ? "nan" : "inf";
    } else if (lower == 'g' && d.alternate) {
        body = alternateGeneral(magnitude, places);
    } else {
        // Exactly as printf rounds (2.25 at one place gives 2.2).
        std::string buffer(size_t(places) + 400, '\0');
        const auto format = lower == 'f' ? std::chars_format::fixed : lower == 'e' ? std::chars_format::scientific
                                                                                  : std::chars_format::general;
        const int digits = lower == 'g' && places == 0 ? 1 : places;
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, format, digits);
        body.assign(buffer.data(), result.ptr);
        if (d.alternate && body.find('.') == std::string::npos) {
            const size_t exponent = body.find('e');
            body.insert(exponent == std::string::npos ? body.size() : exponent, ".");
        }
    }
    if (upper)
        for (char &c : body)
            c = char(std::toupper(uchar(c)));
    std::string text = sign + body;
    zeroFill(text, sign.size(), d, width, std::isfinite(value));
    return padded(localized(text, locale), d, width);
}

// The first `count` code points of the text.
QString leading(const QString &text, int count)
{
    qsizetype end = 0;
    for (int taken = 0; taken < count && end < text.size(); ++taken)
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    return text.first(end);
}

QString render(const Directive &d, const FormatArg &arg, int width, std::optional<int> precision, const QLocale &locale)
{
    const char conversion = char(d.conversion.unicode());
    switch (conversion) {
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
        if (arg.kind() == FormatArg::Kind::Integer)
            return integer(d, arg.integer(), width, precision, locale);
        break;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
        if (arg.kind() == FormatArg::Kind::Real)
            return real(d, arg.real(), width, precision, locale);
        if (arg.kind() == FormatArg::Kind::Integer)
            return real(d, double(arg.integer()), width, precision, locale);
        break;
    case 'c':
        if (arg.kind() == FormatArg::Kind::Integer && arg.integer() > 0 && arg.integer() <= 0x10FFFF) {
            const char32_t codePoint = char32_t(arg.integer());
            return padded(QString::fromUcs4(&codePoint, 1), d, width);
        }
        break;
    default:   // s and @
        return padded(precision ? leading(plainText(arg), *precision) : plainText(arg), d, width);
    }
    return padded(plainText(arg), d, width);
}

} // namespace

QString TextFormatter::format(const QString &templ, const FormatArgs &args, const QLocale &locale)
{
    QString result;
    result.reserve(templ.size());
    qsizetype nextSequential = 0;
    qsizetype i = 0;
    // An argument by its 0-based index; none when it is missing.
    auto argumentAt = [&](qsizetype index) -> const FormatArg * { return index < args.size() ? &args[index] : nullptr; };
    auto amountFrom = [&](const FormatArg *arg) -> std::optional<int> {
        if (!arg || arg->kind() != FormatArg::Kind::Integer)
            return std::nullopt;
        return int(qBound(qint64(-maxNumber), arg->integer(), qint64(maxNumber)));
    };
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
            // No directive: keep the '%' as written and go on after it.
            result += u'%';
            i = percent + 1;
            continue;
        }
        i = percent + directive->size;
        Directive d = *directive;
        // Arguments in printf's order: a "*" width, a "*" precision, then the value.
        std::optional<int> width = d.width;
        if (d.widthFromNextArgument || d.widthPosition) {
            width = amountFrom(argumentAt(d.widthPosition ? *d.widthPosition - 1 : nextSequential++));
            if (width && *width < 0) {
                d.leftAlign = true;
                width = -*width;
            }
        }
        std::optional<int> precision = d.precision;
        if (d.precisionFromNextArgument || d.precisionPosition) {
            precision = amountFrom(argumentAt(d.precisionPosition ? *d.precisionPosition - 1 : nextSequential++));
            if (precision && *precision < 0)
                precision.reset();   // a negative precision counts as none
        }
        const FormatArg *arg = argumentAt(d.position ? *d.position - 1 : nextSequential++);
        if (!d.supported) {
            // Not rendered, but its argument is used up so that later ones keep their places.
            result += QStringView(templ).mid(percent, d.size);
            continue;
        }
        if (arg)
            result += render(d, *arg, width.value_or(0), precision, locale);
    }
    return result;
}

} // namespace velmora
