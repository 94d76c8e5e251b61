/*
 * Sizes and paints a capsule from what the subclass supplies: label, side inset, fill opacity and
 * rim light. The label is requested anew for each measurement and each paint, so both follow its
 * current content.
 */
#include "BarCapsuleButton.h"

#include "Blend.h"
#include "ShapePainter.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr int barControlHeight = 26;
}

BarCapsuleButton::BarCapsuleButton(QWidget *parent) : ChromeButton(Motion::easeOut(0.13), parent)
{
    setFixedHeight(barControlHeight);
}

QSize BarCapsuleButton::sizeHint() const
{
    // A label 40.2 wide with insets of 10 gives 61; one 4 wide would give 24 and is widened to 26,
    // a circle.
    const int width = qCeil(label().size().width() + 2 * sideInset());
    return QSize(qMax(barControlHeight, width), barControlHeight);
}

void BarCapsuleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF capsule = rect();
    const qreal radius = ShapePainter::capsuleRadius(capsule);
    ShapePainter::fill(painter, capsule, radius, VT::white(fillOpacity()));
    ShapePainter::strokeInside(painter, capsule, radius,
                               Blend::mix(VT::specularRim(false), VT::specularRim(true), rimLight()), 0.65);
    label().paint(painter, capsule.adjusted(sideInset(), 0, -sideInset(), 0));
}

} // namespace velmora
