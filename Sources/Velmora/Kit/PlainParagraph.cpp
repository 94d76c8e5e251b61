#include "PlainParagraph.h"

#include "TextPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr int preferredWidth = 320;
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
    m_font = font;
    textChanged();
}

void PlainParagraph::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void PlainParagraph::setLineSpacing(qreal lineSpacing)
{
    m_lineSpacing = lineSpacing;
    textChanged();
}

void PlainParagraph::setMaximumLineCount(int lines)
{
    m_maxLines = lines;
    textChanged();
}

int PlainParagraph::heightForWidth(int width) const
{
    return qCeil(TextPainter::paragraphHeight(m_text, m_font, width, m_lineSpacing, m_maxLines));
}

QSize PlainParagraph::sizeHint() const
{
    return QSize(preferredWidth, heightForWidth(preferredWidth));
}

QSize PlainParagraph::minimumSizeHint() const
{
    return QSize(0, qCeil(QFontMetricsF(m_font).height()));
}

void PlainParagraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TextPainter::paragraph(painter, rect(), m_text, m_font, m_color, m_lineSpacing, m_maxLines);
}

} // namespace velmora
