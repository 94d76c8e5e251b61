/*
 * Paints an opaque backdrop either layer by layer or from a kept pixmap. paintEvent() picks the
 * route by comparing the current size and pixel ratio with the two scales it remembers; both
 * routes draw through paintLayers(), so they share the same look.
 */
#include "DarkGlassBackdrop.h"

#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

DarkGlassBackdrop::DarkGlassBackdrop(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It covers its rect: the window's own background need not be painted under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor DarkGlassBackdrop::baseColor()
{
    return QColor::fromRgbF(0.048f, 0.05f, 0.056f);
}

void DarkGlassBackdrop::paintEvent(QPaintEvent *)
{
    const Scale scale{size(), devicePixelRatioF()};
    QPainter painter(this);
    // At 800x600 the first paint draws directly and records the scale, the second builds the
    // picture, and later ones copy it. A changed pixel ratio counts as a new scale too.
    if (scale != m_pictureScale && scale != m_lastPainted) {
        m_lastPainted = scale;
        paintLayers(painter, rect(), height());
        return;
    }
    if (scale != m_pictureScale) {
        m_picture = picture(scale.ratio);
        m_pictureScale = scale;
    }
    painter.drawPixmap(0, 0, m_picture);
}

// The wash follows the widget's height, not the area's: rounding up can make the picture's area a
// fraction of a point taller.
void DarkGlassBackdrop::paintLayers(QPainter &painter, const QRectF &area, int height)
{
    painter.fillRect(area, baseColor());
    painter.fillRect(area, VT::withOpacity(VT::canvasTint(), 0.88));
    QLinearGradient wash(0, 0, 0, height);
    wash.setColorAt(0, VT::white(0.022));
    wash.setColorAt(0.5, Qt::transparent);
    wash.setColorAt(1, VT::black(0.14));
    painter.fillRect(area, wash);
}

QPixmap DarkGlassBackdrop::picture(qreal ratio) const
{
    // Rounded up: at a fractional scale the picture covers the last device pixels too.
    QPixmap picture(qCeil(width() * ratio), qCeil(height() * ratio));
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    paintLayers(painter, QRectF(QPointF(0, 0), picture.deviceIndependentSize()), height());
    return picture;
}

} // namespace velmora
