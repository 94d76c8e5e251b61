#pragma once

#include <QFont>
#include <QString>

namespace velmora {

// The advance of one line of text in a font, the font's line height and a line elided on the
// right to a width, as QFontMetricsF gives them, remembered for the texts drawn again and again:
// a footer button measures its row on every repaint, and measuring shapes the text anew each
// time. Remembered on the main thread only; any other thread measures afresh.
namespace TextAdvance {

qreal width(const QFont &font, const QString &text);
qreal height(const QFont &font);
QString elided(const QFont &font, const QString &text, qreal width);

} // namespace TextAdvance
} // namespace velmora
