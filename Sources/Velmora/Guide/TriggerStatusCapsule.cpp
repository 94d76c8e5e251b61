#include "TriggerStatusCapsule.h"

#include "AppLanguageEnvironment.h"
#include "CapsuleTag.h"
#include "KitFont.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

TriggerStatusCapsule::TriggerStatusCapsule(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TriggerStatusCapsule::setStatus(const QString &text, GuideTone tone)
{
    if (text == m_text && tone == m_tone)
        return;
    m_text = text;
    m_tone = tone;
    setAccessibleName(text);
    updateGeometry();
    update();
}

CapsuleTag TriggerStatusCapsule::tag() const
{
    CapsuleTag tag;
    const QColor color = guideToneColor(m_tone, VT::textSecondary());
    tag.content.text(m_text, KitFont::system(10, QFont::DemiBold, AppLanguageEnvironment::of(this)), color);
    tag.insets = QMarginsF(6.5, 2, 6.5, 2);
    if (m_tone == GuideTone::plain) {
        tag.fill = VT::white(0.05);
        tag.border = VT::white(0.08);
        tag.borderWidth = 0.75;
    } else {
        tag.fill = VT::withOpacity(color, 0.16);
    }
    return tag;
}

QSize TriggerStatusCapsule::sizeHint() const
{
    const QSizeF size = tag().size();
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

void TriggerStatusCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    tag().paint(painter, QRectF(rect()));
}

} // namespace velmora
