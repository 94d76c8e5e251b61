#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace velmora {

// One argument of a localised template: a whole number, a floating-point number or a string.
class FormatArg {
public:
    enum class Kind { Integer, Real, Text };

    FormatArg(int v) : m_kind(Kind::Integer), m_integer(v) {}
    FormatArg(long v) : m_kind(Kind::Integer), m_integer(v) {}
    FormatArg(long long v) : m_kind(Kind::Integer), m_integer(v) {}
    FormatArg(unsigned v) : m_kind(Kind::Integer), m_integer(v) {}
    FormatArg(unsigned long v) : m_kind(Kind::Integer), m_integer(qint64(v)) {}
    FormatArg(unsigned long long v) : m_kind(Kind::Integer), m_integer(qint64(v)) {}
    FormatArg(double v) : m_kind(Kind::Real), m_real(v) {}
    FormatArg(const QString &v) : m_kind(Kind::Text), m_text(v) {}
    FormatArg(const char *v) : m_kind(Kind::Text), m_text(QString::fromUtf8(v)) {}

    Kind kind() const { return m_kind; }
    qint64 integer() const { return m_integer; }
    double real() const { return m_real; }
    const QString &text() const { return m_text; }

private:
    Kind m_kind;
    qint64 m_integer = 0;
    double m_real = 0;
    QString m_text;
};

using FormatArgs = QList<FormatArg>;

// printf-style templates rendered without printf: %@ and the conversions d i u x X o c s f F e E
// g G with printf's flags (- + space # 0), width and precision (also "*" and "*N$"), length
// modifiers (hh h l ll j z t q L), %% and positional forms such as %1$@ or %2$.1f. Arguments are
// 64-bit: without a length an integer is not cut to 32 bits; h and hh cut as printf does. Numbers
// use the locale's digits, decimal separator and signs, never grouping. A missing argument renders
// empty and an argument of another kind renders as its plain text. Any other directive (%p, %n,
// %a, ...) uses up its argument, so later ones keep their places, and stays as written; nothing
// ever crashes.
namespace TextFormatter {
QString format(const QString &templ, const FormatArgs &args, const QLocale &locale);
}

} // namespace velmora
