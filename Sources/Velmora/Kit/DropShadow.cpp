#include "DropShadow.h"

#include "CachedShadowEffect.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace velmora::DropShadow {

void apply(QWidget *widget, const QColor &color, qreal radius, QPointF offset)
{
    auto *effect = qobject_cast<CachedShadowEffect *>(widget->graphicsEffect());
    if (radius <= 0) {
        if (effect)
            widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new CachedShadowEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    // The effect's blur radius spans about twice a Gaussian radius.
    effect->setBlurRadius(radius * 2);
    effect->setColor(color);
    effect->setOffset(offset);
}

void outlineChanged(QWidget *widget)
{
    if (auto *effect = qobject_cast<CachedShadowEffect *>(widget->graphicsEffect()))
        effect->outlineChanged();
}

namespace {
// One pass of a running-sum box blur over `count` values `stride` apart.
void boxBlur(float *values, int count, int stride, int radius, std::vector<float> &scratch)
{
    scratch.resize(count);
    const float scale = 1.0f / float(2 * radius + 1);
    float sum = 0;
    const auto at = [&](int i) { return values[std::clamp(i, 0, count - 1) * stride]; };
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        scratch[i] = sum * scale;
        sum += at(i + radius + 1) - at(i - radius);
    }
    for (int i = 0; i < count; ++i)
        values[i * stride] = scratch[i];
}
} // namespace

QImage image(const QImage &source, const QColor &color, qreal radius)
{
    const qreal ratio = source.devicePixelRatio();
    const int pad = qCeil(qMax<qreal>(0, radius) * ratio);
    const int width = source.width() + 2 * pad;
    const int height = source.height() + 2 * pad;
    QImage shape(width, height, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.drawImage(QPoint(pad, pad), source);
    }
    std::vector<float> alpha(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(shape.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * width + x] = float(qAlpha(line[x]));
    }
    // Three box passes each way come close to a Gaussian of about half the radius.
    const int box = qMax(1, qRound(radius * ratio / 3));
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxBlur(alpha.data() + size_t(y) * width, width, 1, box, scratch);
        for (int x = 0; x < width; ++x)
            boxBlur(alpha.data() + x, height, width, box, scratch);
    }
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float a = alpha[size_t(y) * width + x] / 255.0f * float(color.alphaF());
            line[x] = qRgba(qRound(color.red() * a), qRound(color.green() * a), qRound(color.blue() * a), qRound(255 * a));
        }
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

} // namespace velmora::DropShadow
