#include "ScopePill.h"

#include "KitFont.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

ScopePill::ScopePill(QWidget *parent) : ChromeButton(Motion::easeOut(0.13), parent)
{
    setCheckable(true);
}

void ScopePill::setActive(bool active)
{
    if (active == isChecked())
        return;
    setChecked(active);
    updateGeometry();
    update();
}

QFont ScopePill::font() const
{
    return KitFont::system(11.5, isActive() ? QFont::DemiBold : QFont::Medium, language());
}

QSize ScopePill::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return QSize(qCeil(metrics.horizontalAdvance(title()) + 20), qCeil(metrics.height() + 8));
}

void ScopePill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TextPainter::line(painter, QRectF(rect()).adjusted(10, 0, -10, 0), title(), font(),
                      isActive() ? VT::textPrimary() : VT::textSecondary(), Qt::AlignCenter);
}

} // namespace velmora
