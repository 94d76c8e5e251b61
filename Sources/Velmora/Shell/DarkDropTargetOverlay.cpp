#include "DarkDropTargetOverlay.h"

#include "AppLanguageEnvironment.h"
#include "FloatingCapsule.h"
#include "KitFont.h"
#include "L10n.h"
#include "ShapePainter.h"
#include "VT.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr qreal frameInset = 14;
constexpr qreal frameRadius = 16;
constexpr qreal dashWidth = 1.5;
} // namespace

DarkDropTargetOverlay::DarkDropTargetOverlay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString DarkDropTargetOverlay::text() const
{
    return L10n::tr(QStringLiteral("root.dropOverlay"), AppLanguageEnvironment::of(this));
}

void DarkDropTargetOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF frame = QRectF(rect()).adjusted(frameInset, frameInset, -frameInset, -frameInset);
    ShapePainter::fill(painter, frame, frameRadius, VT::white(0.04));
    QPen dash(VT::white(0.45), dashWidth);
    // Flat caps: square ones would lengthen every dash by the pen's width.
    dash.setCapStyle(Qt::FlatCap);
    dash.setDashPattern({7 / dashWidth, 5 / dashWidth});  // in units of the pen's width
    painter.setPen(dash);
    painter.setBrush(Qt::NoBrush);
    const qreal half = dashWidth / 2;
    painter.drawPath(ShapePainter::roundedRect(frame.adjusted(half, half, -half, -half), frameRadius - half));

    const FloatingCapsule::LabelRow label{
        .symbol = QStringLiteral("arrow.down.app"),
        .symbolPoints = 16,
        .symbolColor = VT::textPrimary(),
        .text = text(),
        .font = KitFont::system(14.5, QFont::DemiBold, AppLanguageEnvironment::of(this)),
        .textColor = VT::textPrimary(),
        .spacing = 9,
        .horizontalInset = 20,
        .verticalInset = 12,
        .rim = FloatingCapsule::overlayRim(),
        .rimWidth = 0.8};
    QRectF capsule(QPointF(), label.size());
    capsule.setWidth(std::min(capsule.width(), frame.width()));
    capsule.moveCenter(QRectF(rect()).center());
    FloatingCapsule::paintShadow(painter, capsule, VT::black(0.5), 20, QPointF(0, 8));
    label.paint(painter, capsule);
}

} // namespace velmora
