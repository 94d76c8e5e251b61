/*
 * Measures and paints its text through TextPainter with the same font, spacing and line limit, so
 * the height given to layouts matches what is drawn. Setters ignore equal values; those that can
 * change the height go through textChanged(), which drops the remembered heights and asks for a
 * new layout.
 */
#include "PlainParagraph.h"

#include "TextPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr int preferredWidth = 320;
constexpr qsizetype maxRememberedHeights = 16;
}

PlainParagraph::PlainParagraph(const QString &text, const QFont &font, const QColor &color, qreal lineSpacing,
                               QWidget *parent)
    : QWidget(parent), m_text(text), m_font(font), m_color(color), m_lineSpacing(lineSpacing)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text);
}

void PlainParagraph::textChanged()
{
    // Must come before the new layout: entries are keyed by width alone, so a stale one would
    // answer for the old text.
    m_heights.clear();
    updateGeometry();
    update();
}

void PlainParagraph::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    textChanged();
}

void PlainParagraph::setTextFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    textChanged();
}

void PlainParagraph::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    // Colour has no part in the height, so the remembered answers stay valid and a repaint is
    // enough.
    update();
}

void PlainParagraph::setLineSpacing(qreal lineSpacing)
{
    if (lineSpacing == m_lineSpacing)
        return;
    m_lineSpacing = lineSpacing;
    textChanged();
}

void PlainParagraph::setMaximumLineCount(int lines)
{
    if (lines == m_maxLines)
        return;
    m_maxLines = lines;
    textChanged();
}

int PlainParagraph::heightForWidth(int width) const
{
    // Layouts ask for the same few widths again and again, and each answer lays the text out; a
    // window being resized asks for many, so the answers are forgotten once there are a few.
    if (const auto known = m_heights.constFind(width); known != m_heights.cend())
        return *known;
    // With 16 widths stored, a 17th empties the table and becomes its first entry.
    if (m_heights.size() >= maxRememberedHeights)
        m_heights.clear();
    // Rounded up: a height of 40.2 becomes 41, since 40 would cut into the last line.
    const int height = qCeil(TextPainter::paragraphHeight(m_text, m_font, width, m_lineSpacing, m_maxLines));
    m_heights.insert(width, height);
    return height;
}

QSize PlainParagraph::sizeHint() const
{
    return QSize(preferredWidth, heightForWidth(preferredWidth));
}

QSize PlainParagraph::minimumSizeHint() const
{
    // A layout may squeeze the width to nothing, but keeps the height of one line.
    return QSize(0, qCeil(QFontMetricsF(m_font).height()));
}

void PlainParagraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TextPainter::paragraph(painter, rect(), m_text, m_font, m_color, m_lineSpacing, m_maxLines);
}

} // namespace velmora
