/*
 * Draws single lines and wrapped paragraphs with plain text calls. A single line is measured or
 * given its advance, elided only if needed, then offered to ShapedLine with QPainter::drawText as
 * the fallback. paragraphHeight and paragraph share layOut and withLineSeparators, so the height
 * reserved for a non-empty text matches the lines later drawn, provided both get the same width,
 * font, spacing and line limit.
 */
#include "TextPainter.h"

#include "ShapedLine.h"
#include "TextAdvance.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace velmora::TextPainter {

namespace {
// Lays the lines out from y = 0 and returns the height they take (of the first `maxLines` lines
// when above 0).
qreal layOut(QTextLayout &layout, qreal width, qreal lineSpacing, int maxLines = 0)
{
    // Spacing goes between lines, not after the last: three lines of height 15 with spacing 3 sit
    // at 0, 18 and 36 and take 51, or 33 with `maxLines` 2. Lines past the limit are still laid
    // out, because paragraph compares the line count with the limit to learn whether text is left
    // over.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    bool first = true;
    qreal shownHeight = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (!first)
            y += lineSpacing;
        first = false;
        // A zero or negative width, as in a box not yet sized, is laid out as one point wide.
        line.setLineWidth(qMax<qreal>(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (maxLines <= 0 || line.lineNumber() < maxLines)
            shownHeight = y;
    }
    layout.endLayout();
    return shownHeight;
}

QString withLineSeparators(QString text)
{
    // QTextLayout breaks at the line separator character, not at '\n'. The pair "\r\n" has to go
    // first, or it would turn into two breaks and leave an empty line.
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}
} // namespace

void line(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &color,
          Qt::Alignment alignment, std::optional<qreal> advance)
{
    QString single = text;
    single.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Eliding measures the text again character by character: only for a text that does not fit,
    // and remembered, as is the elided line's shaping.
    const bool fits = !text.contains(QLatin1Char('\n'))
                      && (advance ? *advance : TextAdvance::width(font, single)) <= rect.width();
    // A text with a line break comes here even when it is short, since a passed `advance` may not
    // match the text with spaces put in; eliding returns a text that fits unchanged.
    const QString shown = fits ? single : TextAdvance::elided(font, single, rect.width());
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    if (!ShapedLine::draw(painter, rect, shown, font, alignment))
        painter.drawText(rect, int(alignment) | Qt::TextSingleLine, shown);
    painter.restore();
}

qreal paragraphHeight(const QString &text, const QFont &font, qreal width, qreal lineSpacing, int maxLines)
{
    // Empty text still takes one line's height, without spacing.
    if (text.isEmpty())
        return QFontMetricsF(font).height();
    QTextLayout layout(withLineSeparators(text), font);
    return layOut(layout, width, lineSpacing, maxLines);
}

void paragraph(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &color,
               qreal lineSpacing, int maxLines)
{
    const QString laidOut = withLineSeparators(text);
    QTextLayout layout(laidOut, font);
    layOut(layout, rect.width(), lineSpacing, maxLines);
    painter.save();
    painter.setPen(color);
    if (maxLines <= 0 || layout.lineCount() <= maxLines) {
        layout.draw(&painter, rect.topLeft());
    } else {
        for (int i = 0; i < maxLines - 1; ++i)
            layout.lineAt(i).draw(&painter, rect.topLeft());
        // The last shown line carries the rest of the text, elided.
        const QTextLine last = layout.lineAt(maxLines - 1);
        QString rest = laidOut.mid(last.textStart());
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        // This drawText overload takes the baseline, hence the line's top plus its ascent.
        painter.drawText(QPointF(rect.left(), rect.top() + last.y() + last.ascent()),
                         metrics.elidedText(rest, Qt::ElideRight, rect.width()));
    }
    painter.restore();
}

} // namespace velmora::TextPainter
