/*
 * Paints a faint white gradient, strongest at the top and gone at the bottom, over a band of fixed
 * height.
 */
#include "AmbientDarkGlow.h"

#include "VT.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr int bandHeight = 180;
}

AmbientDarkGlow::AmbientDarkGlow(QColor color, QWidget *parent) : QWidget(parent), m_color(color)
{
    // Lets clicks reach whatever shares the band's area.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(bandHeight);
}

QSize AmbientDarkGlow::sizeHint() const
{
    // No preferred width; whoever places the band decides it.
    return QSize(0, bandHeight);
}

void AmbientDarkGlow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), VT::verticalGradient({VT::white(0.026), VT::white(0)}));
}

} // namespace velmora
