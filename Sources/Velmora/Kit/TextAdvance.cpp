/*
 * Answers text measurements from one memo per kind of question, each created on first use and
 * bounded by the same capacity. Every function builds a key from all its arguments and passes it
 * to remembered with a lambda that does the real measuring. The memos are reached only on the main
 * thread.
 */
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

// Must hash only fields that operator== compares, or equal keys could land in different buckets
// and miss. A field added to the struct belongs here too.
size_t qHash(const Measured &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text);
}

struct Elided {
    QFont font;
    QString text;
    qreal width;
    bool operator==(const Elided &) const = default;
};

size_t qHash(const Elided &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text, key.width);
}

// A screen shows a few hundred distinct texts at most; a list that keeps changing (a search) is
// forgotten whole now and then.
constexpr qsizetype capacity = 2048;

// Off the main thread the memo is not touched at all, so it needs no lock here; the lambda runs
// directly and its result is not kept.
template <typename Key, typename Value, typename Measure>
Value remembered(MainThreadMemo<Key, Value> &memo, const Key &key, Measure measure)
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

// The width is part of the key, so the same text elided at 120 and at 121 takes two entries, and a
// row being resized adds one for each width it passes through.
QString elided(const QFont &font, const QString &text, qreal width)
{
    static MainThreadMemo<Elided, QString> lines(capacity);
    return remembered(lines, Elided{font, text, width},
                      [&] { return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width); });
}

} // namespace velmora::TextAdvance
