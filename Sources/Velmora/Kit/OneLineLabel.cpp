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
    setAccessibleName(text);
    updateGeometry();
    update();
}

void OneLineLabel::setTextFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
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

QSize OneLineLabel::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    return QSize(qCeil(metrics.horizontalAdvance(m_text)) + 1, qCeil(metrics.height()));
}

QSize OneLineLabel::minimumSizeHint() const
{
    const QFontMetricsF metrics(m_font);
    return QSize(qMin(sizeHint().width(), qCeil(metrics.horizontalAdvance(QStringLiteral("\u2026")) * 2)),
                 qCeil(metrics.height()));
}

void OneLineLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TextPainter::line(painter, rect(), m_text, m_font, m_color, m_alignment);
}

} // namespace velmora
