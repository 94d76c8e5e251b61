/*
 * Draws one line of text and sizes itself to it. Text, font and colour setters ignore equal
 * values; those that change the measure also call updateGeometry(), so that layouts ask for the
 * size hints again. Painting and hints measure with the same stored font.
 */
#include "OneLineLabel.h"

#include "TextAdvance.h"
#include "TextPainter.h"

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

// Layouts ask again and again, and measuring shapes the whole text: the measures are remembered.
QSize OneLineLabel::sizeHint() const
{
    // Rounded up, plus one spare pixel: an advance of 60.2 gives a width of 62.
    return QSize(qCeil(TextAdvance::width(m_font, m_text)) + 1, qCeil(TextAdvance::height(m_font)));
}

QSize OneLineLabel::minimumSizeHint() const
{
    const QSize full = sizeHint();
    // The label may shrink to twice the width of an ellipsis, but a text shorter than that keeps
    // its full width as the minimum.
    return QSize(qMin(full.width(), qCeil(TextAdvance::width(m_font, QStringLiteral("\u2026")) * 2)), full.height());
}

void OneLineLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TextPainter::line(painter, rect(), m_text, m_font, m_color, m_alignment, TextAdvance::width(m_font, m_text));
}

} // namespace velmora
