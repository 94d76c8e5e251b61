#include "ShapedLine.h"

#include "MainThreadMemo.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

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
// None for text left to drawText.
using Shaped = std::shared_ptr<QTextLayout>;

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
    if (!drawnAsItStands(key.text))
        return nullptr;
    auto layout = std::make_shared<QTextLayout>(key.text, key.font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);  // the line is placed in its rectangle when drawn
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    const bool oneLine = line.isValid() && !layout->createLine().isValid();
    layout->endLayout();
    return oneLine ? layout : nullptr;
}

// A screen shows a few hundred distinct labels; a list that keeps changing is forgotten whole now
// and then.
constexpr qsizetype capacity = 1024;

} // namespace

bool draw(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, Qt::Alignment alignment)
{
    if (text.isEmpty() || painter.layoutDirection() == Qt::RightToLeft || !onMainThread())
        return false;
    // Shaped in the font as the painter resolves it for its device and widget, as drawText would.
    painter.setFont(font);
    QPaintDevice *device = painter.device();
    const Key key{painter.font(), text, device ? device->logicalDpiY() : 0};

    static MainThreadMemo<Key, Shaped> shapedLines(capacity);
    const Shaped shaped = shapedLines.get(key, [&] { return shape(key, device); });
    if (!shaped)
        return false;
    const QTextLine line = shaped->lineAt(0);
    const qreal height = line.ascent() + line.descent();  // of the laid-out block
    const qreal width = line.naturalTextWidth();

    // Placed as drawText places a single line in its rectangle; left to right, leading is left.
    qreal yoff = 0;
    if (alignment & Qt::AlignBottom)
        yoff = rect.height() - height;
    else if (alignment & Qt::AlignVCenter)
        yoff = (rect.height() - height) / 2;
    qreal boundsX = 0;
    if (alignment & Qt::AlignRight)
        boundsX = rect.width() - width;
    else if (alignment & Qt::AlignHCenter)
        boundsX = (rect.width() - width) / 2;
    qreal xoff = 0;
    const qreal advance = line.horizontalAdvance();
    if (alignment & Qt::AlignRight)
        xoff = rect.width() - advance;
    else if (alignment & Qt::AlignHCenter)
        xoff = (rect.width() - advance) / 2;

    const QRectF bounds(rect.x() + boundsX, rect.y() + yoff, width, height);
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
