#include "CompletionStepChip.h"

#include "AppLanguageEnvironment.h"
#include "CapsuleTag.h"
#include "KitFont.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

CompletionStepChip::CompletionStepChip(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CompletionStepChip::setChip(const QString &title, bool isMarked, const QString &accessibleState)
{
    setAccessibleName(title);
    setAccessibleDescription(accessibleState);
    if (title == m_title && isMarked == m_marked)
        return;
    m_title = title;
    m_marked = isMarked;
    updateGeometry();
    update();
}

CapsuleTag CompletionStepChip::tag() const
{
    CapsuleTag tag;
    tag.content = ContentRow(4);
    tag.content.symbol(m_marked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 10.5,
                       m_marked ? VT::emerald() : VT::textTertiary());
    tag.content.text(m_title, KitFont::system(11.5, QFont::Medium, AppLanguageEnvironment::of(this)),
                     m_marked ? VT::textPrimary() : VT::textTertiary());
    tag.insets = QMarginsF(9.5, 5, 9.5, 5);
    tag.fill = VT::white(0.055);
    tag.border = m_marked ? VT::withOpacity(VT::emerald(), 0.24) : VT::white(0.07);
    tag.borderWidth = 0.6;
    return tag;
}

QSize CompletionStepChip::sizeHint() const
{
    const QSizeF size = tag().size();
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

void CompletionStepChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    tag().paint(painter, QRectF(rect()));
}

} // namespace velmora
