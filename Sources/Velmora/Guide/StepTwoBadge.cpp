/*
 * Paints a circle holding the digit 2, a check or a switch. setBadge stores the kind and schedules
 * a repaint, and paintEvent works out the colours and the mark from that stored kind.
 */
#include "StepTwoBadge.h"

#include "AppLanguageEnvironment.h"
#include "KitFont.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "VT.h"

#include <QPainter>

namespace velmora {

StepTwoBadge::StepTwoBadge(QWidget *parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
    // The step's mark whatever it shows: a check or a switch stands in for the painted number, and
    // the status beside it says which.
    setAccessibleName(QStringLiteral("2"));
}

void StepTwoBadge::setBadge(StepTwoStatus::Badge badge)
{
    // An unchanged badge returns early, so repeated syncs cause no needless repaints.
    if (badge == m_badge)
        return;
    m_badge = badge;
    update();
}

void StepTwoBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect());
    // For the number the tint comes out emerald but is not used: that case fills with faint white
    // and returns before the symbol is painted.
    const QColor tint = m_badge == StepTwoStatus::Badge::switchOff ? VT::amber() : VT::emerald();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_badge == StepTwoStatus::Badge::number ? VT::white(0.08) : VT::withOpacity(tint, 0.18));
    painter.drawEllipse(circle);
    if (m_badge == StepTwoStatus::Badge::number) {
        TextPainter::line(painter, circle, QStringLiteral("2"),
                          KitFont::system(10.5, QFont::DemiBold, AppLanguageEnvironment::of(this)), VT::textSecondary(),
                          Qt::AlignCenter);
        return;
    }
    const QString symbol = m_badge == StepTwoStatus::Badge::check ? QStringLiteral("checkmark") : QStringLiteral("switch.2");
    // Centres a 9.5-point box: in the 18-point badge the centre is (9, 9), so the box runs from
    // 4.25 to 13.75 each way.
    const QRectF box(circle.center() - QPointF(4.75, 4.75), QSizeF(9.5, 9.5));
    SymbolIcon::paint(painter, box, symbol, tint);
}

} // namespace velmora
