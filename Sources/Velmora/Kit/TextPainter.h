#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

namespace velmora {

// Text drawn as text: never interpreted as markup or mnemonics.
namespace TextPainter {

// One line, elided at the end when it does not fit. A caller that has measured the text already
// passes its `advance` (QFontMetricsF::horizontalAdvance in `font`); otherwise the remembered
// advance of the text is used. A text that fits is drawn without being measured again.
void line(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &color,
          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, std::optional<qreal> advance = std::nullopt);

// Wrapped lines, `lineSpacing` points between them; line breaks in the text are kept. With
// `maxLines` above 0, at most that many lines show and the last one ends elided when text is left.
qreal paragraphHeight(const QString &text, const QFont &font, qreal width, qreal lineSpacing, int maxLines = 0);
void paragraph(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &color,
               qreal lineSpacing, int maxLines = 0);

} // namespace TextPainter
} // namespace velmora
