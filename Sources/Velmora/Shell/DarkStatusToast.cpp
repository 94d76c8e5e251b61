/*
 * Draws one capsule row whose width follows its text. row() builds a new description from the
 * current text and language at each call, and both sizeHint() and paintEvent() use it, so what is
 * measured is what is painted. A change of text or language announces a new size hint.
 */
#include "DarkStatusToast.h"

#include "AppLanguageEnvironment.h"
#include "DropShadow.h"
#include "FloatingCapsule.h"
#include "KitFont.h"
#include "VT.h"

#include <QEvent>
#include <QPainter>

namespace velmora {

DarkStatusToast::DarkStatusToast(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    DropShadow::apply(this, VT::black(0.42), 14, QPointF(0, 6));
}

void DarkStatusToast::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void DarkStatusToast::setOpacity(qreal opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    // Compared after clamping, so a value running past the end, say 1.03 and then 1.01, causes no
    // repaint.
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

FloatingCapsule::LabelRow DarkStatusToast::row() const
{
    return {.symbol = QStringLiteral("checkmark.circle.fill"),
            .symbolPoints = 12,
            .symbolColor = VT::emerald(),
            .text = m_text,
            .font = KitFont::system(12, QFont::Medium, AppLanguageEnvironment::of(this)),
            .textColor = VT::textPrimary(),
            .spacing = 6,
            .horizontalInset = 13,
            .verticalInset = 7,
            .rim = FloatingCapsule::noticeRim(),
            .rimWidth = 0.75};
}

QSize DarkStatusToast::sizeHint() const
{
    // The added point makes up for rounding down: 120.4 becomes 120, then 121.
    return row().size().toSize() + QSize(1, 1);
}

void DarkStatusToast::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    row().paint(painter, QRectF(rect()));
}

void DarkStatusToast::changeEvent(QEvent *event)
{
    if (AppLanguageEnvironment::isLanguageEvent(event))
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace velmora
