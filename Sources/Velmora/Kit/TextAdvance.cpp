#include "TextAdvance.h"

#include "MainThreadMemo.h"

#include <QFontMetricsF>

namespace velmora::TextAdvance {

namespace {

struct Measured {
    QFont font;
    QString text;
    bool operator==(const Measured &) const = default;
};

size_t qHash(const Measured &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text);
}

// A screen shows a few hundred distinct texts at most; a list that keeps changing (a search) is
// forgotten whole now and then.
constexpr qsizetype capacity = 2048;

template <typename Key, typename Measure>
qreal remembered(MainThreadMemo<Key, qreal> &memo, const Key &key, Measure measure)
{
    return onMainThread() ? memo.get(key, measure) : measure();
}

} // namespace

qreal width(const QFont &font, const QString &text)
{
    static MainThreadMemo<Measured, qreal> widths(capacity);
    return remembered(widths, Measured{font, text}, [&] { return QFontMetricsF(font).horizontalAdvance(text); });
}

qreal height(const QFont &font)
{
    static MainThreadMemo<QFont, qreal> heights(capacity);
    return remembered(heights, font, [&] { return QFontMetricsF(font).height(); });
}

} // namespace velmora::TextAdvance
