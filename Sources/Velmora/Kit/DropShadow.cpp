/*
 * Puts a soft shadow under a widget through its ShadowUnderlay, or renders one as a picture.
 * apply() with no positive radius detaches the underlay, so has() only needs to look for one.
 * image() copies a shape's alpha into a padded float buffer, blurs it in three rounds of rows then
 * columns, and colours the result.
 */
#include "DropShadow.h"

#include "ShadowUnderlay.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace velmora::DropShadow {

void apply(QWidget *widget, const QColor &color, qreal radius, QPointF offset)
{
    if (radius <= 0) {
        ShadowUnderlay::detach(widget);
        return;
    }
    ShadowUnderlay::attach(widget)->setShadow(color, radius, offset);
}

bool has(const QWidget *widget)
{
    return ShadowUnderlay::of(widget) != nullptr;
}

void outlineChanged(QWidget *widget)
{
    if (ShadowUnderlay *underlay = ShadowUnderlay::of(widget))
        underlay->outlineChanged();
}

namespace {
// One pass of a running-sum box blur along a row of `count` values.
void blurRow(float *values, int count, int radius, std::vector<float> &scratch)
{
    scratch.resize(count);
    const float scale = 1.0f / float(2 * radius + 1);
    float sum = 0;
    // Positions outside the row read its end values, so the window always holds 2 * radius + 1
    // samples and one scale fits all of them.
    const auto at = [&](int i) { return values[std::clamp(i, 0, count - 1)]; };
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        scratch[i] = sum * scale;
        // Slides the window one step instead of adding it up again, so the cost does not grow with
        // the radius. For radius 1, the row 0 0 9 0 becomes 0 3 3 3.
        sum += at(i + radius + 1) - at(i - radius);
    }
    // Results wait in scratch until here because the sum still needs the unblurred values behind
    // the current position.
    std::copy(scratch.cbegin(), scratch.cend(), values);
}

// The same pass down every column at once, row by row, so that memory is read in order: each
// column's sums are the very ones a pass down that column alone would make.
void blurColumns(std::vector<float> &values, int width, int height, int radius, std::vector<float> &out,
                 std::vector<float> &sums)
{
    out.resize(values.size());
    sums.assign(size_t(width), 0.0f);
    const float scale = 1.0f / float(2 * radius + 1);
    const auto row = [&](int y) { return values.data() + size_t(std::clamp(y, 0, height - 1)) * width; };
    for (int y = -radius; y <= radius; ++y) {
        const float *line = row(y);
        for (int x = 0; x < width; ++x)
            sums[x] += line[x];
    }
    for (int y = 0; y < height; ++y) {
        float *target = out.data() + size_t(y) * width;
        const float *entering = row(y + radius + 1);
        const float *leaving = row(y - radius);
        for (int x = 0; x < width; ++x) {
            target[x] = sums[x] * scale;
            sums[x] += entering[x] - leaving[x];
        }
    }
    // Swapping avoids a copy and leaves the old values in `out`, which the next pass overwrites.
    values.swap(out);
}
} // namespace

QImage image(const QImage &source, const QColor &color, qreal radius)
{
    const qreal ratio = source.devicePixelRatio();
    // Radius 12 at ratio 1 adds 12 pixels on each side; the box is then 4, and its three passes
    // spread the shape by just those 12.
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
    std::vector<float> scratch, sums;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            blurRow(alpha.data() + size_t(y) * width, width, box, scratch);
        blurColumns(alpha, width, height, box, scratch, sums);
    }
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    const float opacity = float(color.alphaF());
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        const float *values = alpha.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            // The format is premultiplied, so the colour is scaled along with the alpha: a blurred
            // value of 127.5 at opacity 0.5 gives 0.25, turning red 200 into 50 and alpha into 64.
            const float a = values[x] / 255.0f * opacity;
            line[x] = qRgba(qRound(red * a), qRound(green * a), qRound(blue * a), qRound(255 * a));
        }
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

} // namespace velmora::DropShadow
