#include "TextPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace velmora::TextPainter {

namespace {
// Lays the lines out from y = 0 and returns the height they take.
qreal layOut(QTextLayout &layout, qreal width, qreal lineSpacing)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    bool first = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (!first)
            y += lineSpacing;
        first = false;
        line.setLineWidth(qMax<qreal>(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

QString withLineSeparators(QString text)
{
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}
} // namespace

void line(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &color,
          Qt::Alignment alignment)
{
    QString single = text;
    single.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString shown = QFontMetricsF(font).elidedText(single, Qt::ElideRight, rect.width());
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, int(alignment) | Qt::TextSingleLine, shown);
    painter.restore();
}

qreal paragraphHeight(const QString &text, const QFont &font, qreal width, qreal lineSpacing)
{
    if (text.isEmpty())
        return QFontMetricsF(font).height();
    QTextLayout layout(withLineSeparators(text), font);
    return layOut(layout, width, lineSpacing);
}

void paragraph(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &color,
               qreal lineSpacing)
{
    QTextLayout layout(withLineSeparators(text), font);
    layOut(layout, rect.width(), lineSpacing);
    painter.save();
    painter.setPen(color);
    layout.draw(&painter, rect.topLeft());
    painter.restore();
}

} // namespace velmora::TextPainter
