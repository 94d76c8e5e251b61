#include "CachedShadowEffect.h"

#include "DropShadow.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

CachedShadowEffect::CachedShadowEffect(QObject *parent) : QGraphicsDropShadowEffect(parent)
{
}

QRectF CachedShadowEffect::boundingRectFor(const QRectF &rect) const
{
    // The picture's room: the blur's spread (half the effect's blur radius) on every side.
    const qreal spread = qCeil(blurRadius() / 2) + 1;
    return rect.united(rect.translated(offset()).adjusted(-spread, -spread, spread, spread));
}

void CachedShadowEffect::outlineChanged()
{
    m_shadow = QImage();
    update();
}

void CachedShadowEffect::draw(QPainter *painter)
{
    if (blurRadius() <= 0 && offset().isNull()) {
        drawSource(painter);
        return;
    }
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const Key key{source.size(), ratio, color().rgba(), blurRadius(), offset()};
    if (m_shadow.isNull() || !(key == m_key)) {
        QPoint at;
        const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &at, QGraphicsEffect::NoPad);
        const qreal radius = blurRadius() / 2;
        m_shadow = picture.isNull() ? QImage() : DropShadow::image(picture.toImage(), color(), radius);
        const qreal pad = m_shadow.isNull() ? 0 : qCeil(radius * picture.devicePixelRatio()) / picture.devicePixelRatio();
        m_shadowTopLeft = QPointF(at) - source.topLeft() + offset() - QPointF(pad, pad);
        m_key = key;
        ++m_renders;
    }
    if (!m_shadow.isNull())
        painter->drawImage(source.topLeft() + m_shadowTopLeft, m_shadow);
    // The widget itself through a picture in device pixels, as Qt's own effects draw it: drawn
    // straight onto the painter, an effect inside it or around it goes astray.
    QPoint at;
    const QPixmap picture = sourcePixmap(Qt::DeviceCoordinates, &at, QGraphicsEffect::NoPad);
    const QTransform transform = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(at, picture);
    painter->setWorldTransform(transform);
}

} // namespace velmora
