#include "CapsuleTagWidget.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

CapsuleTagWidget::CapsuleTagWidget(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CapsuleTagWidget::setTag(const CapsuleTag &tag)
{
    m_tag = tag;
    updateGeometry();
    update();
}

QSize CapsuleTagWidget::sizeHint() const
{
    const QSizeF size = m_tag.size();
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

void CapsuleTagWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_tag.paint(painter, QRectF(rect()));
}

} // namespace velmora
