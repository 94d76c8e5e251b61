/*
 * Draws one application icon from the shared cache and never renders it itself. A paint that finds
 * nothing cached requests the path and leaves the widget empty; the cache's ready signal then
 * schedules the paint that draws it.
 */
#include "AppIconView.h"

#include "AppIconCache.h"
#include "DropShadow.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

AppIconView::AppIconView(const QString &path, qreal size, qreal shadowRadius, QWidget *parent)
    : QWidget(parent), m_path(path), m_size(size), m_shadowRadius(shadowRadius)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    updateShadow();
}

void AppIconView::setPath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    DropShadow::outlineChanged(this);
    update();
}

void AppIconView::setIconSize(qreal size)
{
    if (size == m_size)
        return;
    m_size = size;
    setFixedSize(sizeHint());
    update();
}

void AppIconView::setShadowRadius(qreal shadowRadius)
{
    if (shadowRadius == m_shadowRadius)
        return;
    m_shadowRadius = shadowRadius;
    updateShadow();
}

QSize AppIconView::sizeHint() const
{
    // Rounded up so a fractional icon fits: 34.85 points gives a 35 point widget, with the icon
    // drawn at 34.85 and centred.
    const int edge = qCeil(m_size);
    return QSize(edge, edge);
}

void AppIconView::updateShadow()
{
    DropShadow::apply(this, VT::black(0.45), m_shadowRadius, QPointF(0, 0.45 * m_shadowRadius));
}

void AppIconView::waitForIcon()
{
    AppIconCache &cache = AppIconCache::shared();
    // One connection serves however many paints miss. It compares against the path current when
    // the signal arrives, so a change of path while waiting needs no new connection.
    if (!m_waiting) {
        m_waiting = connect(&cache.notifier(), &AppIconNotifier::iconReady, this, [this](const QString &path) {
            if (path != m_path)
                return;
            // Disconnecting also clears the handle, so a later miss, after a new path or an
            // eviction, connects again.
            disconnect(m_waiting);
            DropShadow::outlineChanged(this);
            update();
        });
    }
    cache.request(m_path);
}

void AppIconView::paintEvent(QPaintEvent *)
{
    const std::optional<QImage> cached = AppIconCache::shared().cached(m_path);
    if (!cached) {
        waitForIcon();
        return;
    }
    const QImage &image = *cached;
    QSizeF drawn = image.deviceIndependentSize();
    if (drawn.isEmpty())
        return;
    drawn.scale(m_size, m_size, Qt::KeepAspectRatio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn), image);
}

} // namespace velmora
