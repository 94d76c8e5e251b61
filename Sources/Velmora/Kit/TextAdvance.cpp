#include "TextAdvance.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QThread>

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
// forgotten whole now and then rather than growing without bound.
constexpr qsizetype capacity = 2048;

template <typename Key, typename Measure>
qreal remembered(QHash<Key, qreal> &cache, const Key &key, Measure measure)
{
    // The cache belongs to the main thread, where widgets paint; elsewhere the text is measured.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return measure();
    if (const auto found = cache.constFind(key); found != cache.cend())
        return *found;
    if (cache.size() >= capacity)
        cache.clear();
    return *cache.insert(key, measure());
}

} // namespace

qreal width(const QFont &font, const QString &text)
{
    static QHash<Measured, qreal> widths;
    return remembered(widths, Measured{font, text}, [&] { return QFontMetricsF(font).horizontalAdvance(text); });
}

qreal height(const QFont &font)
{
    static QHash<QFont, qreal> heights;
    return remembered(heights, font, [&] { return QFontMetricsF(font).height(); });
}

} // namespace velmora::TextAdvance
