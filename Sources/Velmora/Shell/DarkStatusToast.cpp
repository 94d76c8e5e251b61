#include "DarkStatusToast.h"

#include "AppLanguageEnvironment.h"
#include "DropShadow.h"
#include "FloatingCapsule.h"
#include "KitFont.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "VT.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace velmora {

namespace {
constexpr qreal symbolPoints = 12;
constexpr qreal spacing = 6;
constexpr qreal horizontalInset = 13;
constexpr qreal verticalInset = 7;
} // namespace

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

QFont DarkStatusToast::textFont() const
{
    return KitFont::system(12, QFont::Medium, AppLanguageEnvironment::of(this));
}

QSize DarkStatusToast::sizeHint() const
{
    const QFontMetricsF metrics(textFont());
    const qreal width = horizontalInset * 2 + symbolPoints + spacing + metrics.horizontalAdvance(m_text);
    const qreal height = verticalInset * 2 + std::max(symbolPoints, metrics.height());
    return QSizeF(width, height).toSize() + QSize(1, 1);
}

void DarkStatusToast::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF bounds = QRectF(rect());
    FloatingCapsule::paint(painter, bounds, FloatingCapsule::noticeRim(), 0.75);
    const QRectF content = bounds.adjusted(horizontalInset, verticalInset, -horizontalInset, -verticalInset);
    const QRectF symbol(content.left(), content.center().y() - symbolPoints / 2, symbolPoints, symbolPoints);
    SymbolIcon::paint(painter, symbol, QStringLiteral("checkmark.circle.fill"), VT::emerald());
    const QRectF textRect = content.adjusted(symbolPoints + spacing, 0, 0, 0);
    TextPainter::line(painter, textRect, m_text, textFont(), VT::textPrimary());
}

void DarkStatusToast::changeEvent(QEvent *event)
{
    if (AppLanguageEnvironment::isLanguageEvent(event))
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace velmora
