#include "ShapedLine.h"

#include <QCoreApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QThread>

#include <memory>

namespace velmora::ShapedLine {

namespace {

struct Key {
    QFont font;
    QString text;
    int dpi = 0;  // of the device the font is resolved for
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text, key.dpi);
}

// The layout drawText makes for one line: as wide as the text likes, at the top of the block.
struct Shaped {
    bool drawable = false;
    std::shared_ptr<QTextLayout> layout;
    qreal height = 0;  // of the laid-out block
    qreal width = 0;   // the line's natural width
};

// Text drawText lays out as it stands: it would rewrite tabs, carriage returns and separators,
// and it places right-to-left text by rules of its own.
bool drawnAsItStands(const QString &text)
{
    for (const char32_t u : QStringView(text).toUcs4()) {
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == 0x9c || u == 0x2028 || u == 0x2029)
            return false;
        const QChar::Direction direction = QChar::direction(u);
        if (direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirRLE
            || direction == QChar::DirRLO || direction == QChar::DirRLI)
            return false;
    }
    return true;
}

Shaped shape(const Key &key, QPaintDevice *device)
{
    Shaped shaped;
    if (!drawnAsItStands(key.text))
        return shaped;
    shaped.layout = std::make_shared<QTextLayout>(key.text, key.font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);  // the line is placed in its rectangle when drawn
    shaped.layout->setTextOption(option);
    shaped.layout->setCacheEnabled(true);
    shaped.layout->beginLayout();
    QTextLine line = shaped.layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        shaped.height = line.ascent() + line.descent();
        shaped.width = line.naturalTextWidth();
    }
    const bool oneLine = line.isValid() && !shaped.layout->createLine().isValid();
    shaped.layout->endLayout();
    shaped.drawable = oneLine;
    return shaped;
}

// A screen shows a few hundred distinct labels; a list that keeps changing is forgotten whole now
// and then rather than growing without bound.
constexpr qsizetype capacity = 1024;

} // namespace

bool draw(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, Qt::Alignment alignment)
{
    if (text.isEmpty() || painter.layoutDirection() == Qt::RightToLeft
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    // Shaped in the font as the painter resolves it for its device and widget, as drawText would.
    painter.setFont(font);
    QPaintDevice *device = painter.device();
    const Key key{painter.font(), text, device ? device->logicalDpiY() : 0};

    static QHash<Key, Shaped> shapedLines;
    auto found = shapedLines.find(key);
    if (found == shapedLines.end()) {
        if (shapedLines.size() >= capacity)
            shapedLines.clear();
        found = shapedLines.emplace(key, shape(key, device));
    }
    const Shaped &shaped = *found;
    if (!shaped.drawable)
        return false;
    const QTextLine line = shaped.layout->lineAt(0);

    // Placed as drawText places a single line in its rectangle; left to right, leading is left.
    qreal yoff = 0;
    if (alignment & Qt::AlignBottom)
        yoff = rect.height() - shaped.height;
    else if (alignment & Qt::AlignVCenter)
        yoff = (rect.height() - shaped.height) / 2;
    qreal boundsX = 0;
    if (alignment & Qt::AlignRight)
        boundsX = rect.width() - shaped.width;
    else if (alignment & Qt::AlignHCenter)
        boundsX = (rect.width() - shaped.width) / 2;
    qreal xoff = 0;
    const qreal advance = line.horizontalAdvance();
    if (alignment & Qt::AlignRight)
        xoff = rect.width() - advance;
    else if (alignment & Qt::AlignHCenter)
        xoff = (rect.width() - advance) / 2;

    const QRectF bounds(rect.x() + boundsX, rect.y() + yoff, shaped.width, shaped.height);
    const bool clip = !rect.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(rect.x() + xoff, rect.y() + yoff));
    if (clip)
        painter.restore();
    return true;
}

} // namespace velmora::ShapedLine
