#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace velmora {

// Text drawn as text: never interpreted as markup or mnemonics.
namespace TextPainter {

// One line, elided at the end when it does not fit.
void line(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &color,
          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Wrapped lines, `lineSpacing` points between them; line breaks in the text are kept.
qreal paragraphHeight(const QString &text, const QFont &font, qreal width, qreal lineSpacing);
void paragraph(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &color,
               qreal lineSpacing);

} // namespace TextPainter
} // namespace velmora
