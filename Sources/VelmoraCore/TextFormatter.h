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

// printf-style templates rendered without printf: %@ %d %i %ld %lld %u %lu %llu %f %.Nf %% and
// positional forms such as %1$@ or %2$.1f. Numbers use the locale's digits and decimal separator,
// never grouping. A missing argument renders empty, an argument of another kind renders as its
// plain text, and a directive not listed here stays as written; nothing ever crashes.
namespace TextFormatter {
QString format(const QString &templ, const FormatArgs &args, const QLocale &locale);
}

} // namespace velmora
