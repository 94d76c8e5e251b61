#include "OneLineLabel.h"

#include "TextPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

OneLineLabel::OneLineLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
    : QWidget(parent), m_text(text), m_font(font), m_color(color)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void OneLineLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_sizeHints.reset();
    setAccessibleName(text);
    updateGeometry();
    update();
}

void OneLineLabel::setTextFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    m_sizeHints.reset();
    updateGeometry();
    update();
}

void OneLineLabel::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void OneLineLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

const OneLineLabel::SizeHints &OneLineLabel::sizeHints() const
{
    // Layouts ask again and again; measuring shapes the whole text each time.
    if (!m_sizeHints) {
        const QFontMetricsF metrics(m_font);
        const qreal advance = metrics.horizontalAdvance(m_text);
        const QSize full(qCeil(advance) + 1, qCeil(metrics.height()));
        const QSize minimum(qMin(full.width(), qCeil(metrics.horizontalAdvance(QStringLiteral("\u2026")) * 2)), full.height());
        m_sizeHints = SizeHints{full, minimum, advance};
    }
    return *m_sizeHints;
}

QSize OneLineLabel::sizeHint() const
{
    return sizeHints().full;
}

QSize OneLineLabel::minimumSizeHint() const
{
    return sizeHints().minimum;
}

void OneLineLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TextPainter::line(painter, rect(), m_text, m_font, m_color, m_alignment, sizeHints().advance);
}

} // namespace velmora
