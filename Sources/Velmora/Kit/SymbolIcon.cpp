/*
 * Renders the SVG behind a symbol name at a pixel size and uses it as a mask filled with one
 * colour. The work runs down one path: icon and paint both ask pixmap, which looks in QPixmapCache
 * and calls image on a miss. image itself uses neither the cache nor a QPixmap, so it has no need
 * of the GUI thread.
 */
#include "SymbolIcon.h"

#include "SymbolCatalog.h"

#include <QPainter>
#include <QPaintDevice>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtMath>

namespace velmora::SymbolIcon {

QImage image(const QString &name, int pixelSize, const QColor &color)
{
    // A size of 0 or less becomes one pixel, because a painter cannot begin on a null image.
    const int edge = qMax(1, pixelSize);
    QImage result(edge, edge, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QSvgRenderer renderer(SymbolCatalog::resourcePath(name));
    if (!renderer.isValid())
        return result;
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF drawn = renderer.defaultSize();
    drawn.scale(edge, edge, Qt::KeepAspectRatio);
    // Centres an icon that is not square: one of 20 by 10 at edge 40 scales to 40 by 20 and starts
    // at y = 10.
    renderer.render(&painter, QRectF(QPointF((edge - drawn.width()) / 2, (edge - drawn.height()) / 2), drawn));
    // The icons are drawn in one colour; keep their coverage and paint it in ours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

QPixmap pixmap(const QString &name, qreal points, const QColor &color, qreal devicePixelRatio)
{
    const int pixels = qCeil(points * devicePixelRatio);
    // The key holds the pixel count, not the ratio, so 10 points at 2.0 and 20 points at 1.0 share
    // one entry of 20 pixels. That is why the ratio is set after the lookup, on this copy; QPixmap
    // detaches when it changes, and the cached one keeps its own.
    const QString key = QStringLiteral("velmora.symbol/%1/%2/%3").arg(name).arg(pixels).arg(color.rgba(), 8, 16);
    QPixmap cached;
    if (!QPixmapCache::find(key, &cached)) {
        cached = QPixmap::fromImage(image(name, pixels, color));
        QPixmapCache::insert(key, cached);
    }
    cached.setDevicePixelRatio(devicePixelRatio);
    return cached;
}

QIcon icon(const QString &name, qreal points, const QColor &color)
{
    QIcon result;
    for (qreal ratio : {1.0, 2.0})
        result.addPixmap(pixmap(name, points, color, ratio));
    return result;
}

void paint(QPainter &painter, const QRectF &rect, const QString &name, const QColor &color)
{
    const qreal edge = qMin(rect.width(), rect.height());
    if (edge <= 0)
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QRectF square(rect.center() - QPointF(edge / 2, edge / 2), QSizeF(edge, edge));
    const QPixmap drawn = pixmap(name, edge, color, ratio);
    // The source rectangle is in device pixels while `square` is logical, so a size rounded up by
    // qCeil is still fitted exactly.
    painter.drawPixmap(square, drawn, QRectF(QPointF(0, 0), QSizeF(drawn.size())));
}

} // namespace velmora::SymbolIcon
