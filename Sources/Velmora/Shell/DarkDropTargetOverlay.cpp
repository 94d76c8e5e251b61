#include "DarkDropTargetOverlay.h"

#include "AppLanguageEnvironment.h"
#include "FloatingCapsule.h"
#include "KitFont.h"
#include "L10n.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velmora {

namespace {
constexpr qreal frameInset = 14;
constexpr qreal frameRadius = 16;
constexpr qreal symbolPoints = 16;
constexpr qreal spacing = 9;
constexpr qreal labelHorizontalInset = 20;
constexpr qreal labelVerticalInset = 12;
} // namespace

DarkDropTargetOverlay::DarkDropTargetOverlay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString DarkDropTargetOverlay::text() const
{
    return L10n::tr(QStringLiteral("root.dropOverlay"), AppLanguageEnvironment::of(this));
}

void DarkDropTargetOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF frame = QRectF(rect()).adjusted(frameInset, frameInset, -frameInset, -frameInset);
    ShapePainter::fill(painter, frame, frameRadius, VT::white(0.04));
    QPen dash(VT::white(0.45), 1.5);
    dash.setDashPattern({7 / 1.5, 5 / 1.5});  // the pattern is in units of the pen width
    painter.setPen(dash);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ShapePainter::roundedRect(frame.adjusted(0.75, 0.75, -0.75, -0.75), frameRadius - 0.75));

    const QString label = text();
    const QFont font = KitFont::system(14.5, QFont::DemiBold, AppLanguageEnvironment::of(this));
    const QFontMetricsF metrics(font);
    const qreal contentWidth = symbolPoints + spacing + metrics.horizontalAdvance(label);
    const qreal contentHeight = std::max(symbolPoints, metrics.height());
    QRectF capsule(0, 0, std::min(contentWidth + labelHorizontalInset * 2, frame.width()),
                   contentHeight + labelVerticalInset * 2);
    capsule.moveCenter(QRectF(rect()).center());
    FloatingCapsule::paint(painter, capsule, FloatingCapsule::overlayRim(), 0.8);

    const QRectF content = capsule.adjusted(labelHorizontalInset, labelVerticalInset, -labelHorizontalInset,
                                            -labelVerticalInset);
    const QRectF symbol(content.left(), content.center().y() - symbolPoints / 2, symbolPoints, symbolPoints);
    SymbolIcon::paint(painter, symbol, QStringLiteral("arrow.down.app"), VT::textPrimary());
    TextPainter::line(painter, content.adjusted(symbolPoints + spacing, 0, 0, 0), label, font, VT::textPrimary());
}

} // namespace velmora
