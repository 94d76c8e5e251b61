/*
 * Shows a title without any background, measuring and drawing it with the same font and insets so
 * that the size hint fits the text.
 */
#include "PlainTextButton.h"

#include "Blend.h"
#include "KitFont.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
const QMarginsF insets(4, 3, 4, 3);
}

PlainTextButton::PlainTextButton(const QString &title, qreal points, QFont::Weight weight, const QColor &color,
                                 QWidget *parent)
    : ChromeButton(Motion::easeOut(0.11), parent), m_points(points), m_weight(weight), m_color(color)
{
    setTitleText(title);
}

// Hides QWidget::font(), so a font set on the widget does not reach the text here.
QFont PlainTextButton::font() const
{
    return KitFont::system(m_points, m_weight, language());
}

QSize PlainTextButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return QSize(qCeil(metrics.horizontalAdvance(title()) + insets.left() + insets.right()),
                 qCeil(metrics.height() + insets.top() + insets.bottom()));
}

void PlainTextButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Hover goes at most 60% of the way to the primary colour; at a hover value of 0.5 it is 30%.
    const QColor color = Blend::mix(m_color, VT::textPrimary(), 0.6 * hoverValue());
    TextPainter::line(painter, QRectF(rect()).marginsRemoved(insets), title(), font(), color,
                      Qt::AlignCenter);
}

} // namespace velmora
