/*
 * Sizes itself from its title and paints a faint filled capsule, a gradient rim and the centred
 * title. The size hint and the painting share titleFont() and the insets, so a change to either
 * affects both.
 */
#include "RedragButton.h"

#include "KitFont.h"
#include "ShapePainter.h"
#include "TextAdvance.h"
#include "TextPainter.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
const QMarginsF insets(10, 5.5, 10, 5.5);
} // namespace

RedragButton::RedragButton(QWidget *parent) : ChromeButton(Motion::easeOut(0.14), parent) {}

QFont RedragButton::titleFont() const
{
    return KitFont::system(11.5, QFont::Medium, language());
}

QSize RedragButton::sizeHint() const
{
    const QFont font = titleFont();
    // One spare unit of width, then the insets: a title of 40 by 14 gives 61 by 25.
    return QSizeF(TextAdvance::width(font, title()) + 1, TextAdvance::height(font)).grownBy(insets).toSize();
}

void RedragButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF box = rect();
    const qreal radius = ShapePainter::capsuleRadius(box);
    ShapePainter::fill(painter, box, radius, VT::white(0.065));
    ShapePainter::strokeInside(painter, box, radius, VT::verticalGradient({VT::white(0.15), VT::white(0.07), VT::white(0.035)}),
                               0.65);
    // The text box reaches one unit into the right inset, leaving the title a little more room
    // than it was measured for.
    TextPainter::line(painter, box.marginsRemoved(insets).adjusted(0, 0, 1, 0), title(), titleFont(),
                      VT::textSecondary(), Qt::AlignCenter);
}

} // namespace velmora
