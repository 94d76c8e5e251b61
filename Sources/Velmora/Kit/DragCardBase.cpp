/*
 * Turns the events of a drag region into a card's state, shadow and surface layers. The hover and
 * drag callbacks record the plain flag, set the eased one and then call applyState(), so the
 * derived card finds both already changed. Clicks and the activation keys meet in activate(),
 * while painting reads the clamped eased values. The callbacks reach pure virtual methods, so they
 * may fire only once the derived card is built.
 */
#include "DragCardBase.h"

#include "AnimatedFlag.h"
#include "AppLanguageEnvironment.h"
#include "Blend.h"
#include "DropShadow.h"
#include "FocusRing.h"
#include "KeyActivation.h"
#include "KitAccessibility.h"
#include "MicroDotGrid.h"
#include "MultiAppDragRegionView.h"
#include "ShapePainter.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

namespace velmora {

DragCardBase::DragCardBase(const Look &look, QWidget *parent)
    : QWidget(parent), m_look(look), m_hover(new AnimatedFlag(this, Motion::spring(look.hoverSpring))),
      m_dragging(new AnimatedFlag(this, Motion::spring(Spring{0.22, 0.78}))), m_region(new MultiAppDragRegionView(this))
{
    KitAccessibility::install();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, [] { return cornerRadius; });
    MultiAppDragRegion region;
    region.urlsProvider = [this] { return dragURLs(); };
    region.onHoverChange = [this](bool entered) {
        m_hovering = entered;
        m_hover->set(entered);
        applyState();
    };
    region.onDragStateChange = [this](bool began) {
        m_isDragging = began;
        m_dragging->set(began);
        applyState();
    };
    region.onClick = [this](Qt::KeyboardModifiers) { activate(); };
    region.onDragEnded = [this](const QStringList &urls, bool accepted) { dragEnded(urls, accepted); };
    m_region->assign(region);
}

bool DragCardBase::isDragInProgress() const
{
    return m_region->isDragInProgress();
}

bool DragCardBase::isDraggable() const
{
    // Asks whether the region itself is hidden within the card, not whether the card is on screen:
    // a card in a closed window still counts as draggable.
    return m_region->isVisibleTo(this);
}

void DragCardBase::activate()
{
    if (isDraggable() && m_onClickHint)
        m_onClickHint();
}

QSize DragCardBase::sizeHint() const
{
    return QSize(460, int(cardHeight()));
}

QSize DragCardBase::minimumSizeHint() const
{
    return QSize(240, int(cardHeight()));
}

void DragCardBase::dragEnded(const QStringList &urls, bool accepted)
{
    reportDragEnded(urls, accepted);
}

// Kept apart from the virtual dragEnded() so that an override can do its own work and still notify
// the screen through this call.
void DragCardBase::reportDragEnded(const QStringList &urls, bool accepted)
{
    if (m_onDragEnded)
        m_onDragEnded(urls, accepted);
}

qreal DragCardBase::hoverAmount() const
{
    return unitInterval(m_hover->value());
}

qreal DragCardBase::dragAmount() const
{
    return unitInterval(m_dragging->value());
}

void DragCardBase::paintRaisedFill(QPainter &painter, qreal opacity) const
{
    painter.save();
    painter.setOpacity(opacity);
    // Hover and drag share one highlight, and the stronger wins: letting go of hover during a drag
    // does not dim the card.
    ShapePainter::fill(painter, rect(), cornerRadius,
                       Blend::mix(VT::elevatedSurfaceGradient(false), VT::elevatedSurfaceGradient(true),
                                  qMax(hoverAmount(), dragAmount())));
    painter.restore();
}

const QImage &DragCardBase::dotGridPicture(qreal pixelRatio) const
{
    // The cache key is the size in device pixels plus the ratio; 460 x 60 points at 1.5 gives 690
    // x 90 pixels. The dot size can stay out of the key because m_look is set only in the
    // constructor.
    const QSize pixels = (QSizeF(size()) * pixelRatio).toSize();
    if (m_dotGrid.size() == pixels && qFuzzyCompare(m_dotGrid.devicePixelRatio(), pixelRatio))
        return m_dotGrid;
    m_dotGrid = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_dotGrid.setDevicePixelRatio(pixelRatio);
    m_dotGrid.fill(Qt::transparent);
    QPainter painter(&m_dotGrid);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(ShapePainter::roundedRect(rect(), cornerRadius));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QRectF &dot : MicroDotGrid::dotRects(size(), 16, m_look.dotSize))
        painter.drawEllipse(dot);
    return m_dotGrid;
}

void DragCardBase::paintDotGrid(QPainter &painter, qreal hovered) const
{
    // The picture's coverage times the painter's opacity is what a translucent brush would give.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : devicePixelRatioF();
    painter.save();
    // Multiplies the opacity already on the painter, so a caller's fade carries through; the fill
    // and the rims replace it instead.
    painter.setOpacity(painter.opacity() * Blend::mix(0.015, m_look.hoveredDotOpacity, hovered));
    painter.drawImage(QPointF(0, 0), dotGridPicture(ratio));
    painter.restore();
}

void DragCardBase::paintRims(QPainter &painter, qreal opacity, qreal rimHover, bool rimHovered) const
{
    const qreal dragging = dragAmount();
    painter.save();
    // The two rims crossfade: with opacity 1 and a drag amount of 0.25, the specular rim is drawn
    // at 0.75 and the drag rim at 0.25.
    painter.setOpacity(opacity * (1 - dragging));
    ShapePainter::strokeInside(painter, rect(), cornerRadius, Blend::mix(VT::specularRim(false), VT::specularRim(true), rimHover),
                               rimHovered ? 0.95 : 0.8);
    painter.setOpacity(opacity * dragging);
    ShapePainter::strokeInside(painter, rect(), cornerRadius, VT::verticalGradient({VT::white(0.58), VT::white(0.22)}), 1.1);
    painter.restore();
}

void DragCardBase::applyLift(qreal lift)
{
    const qreal t = unitInterval(lift);
    const Shadow &rest = m_look.restingShadow;
    const Shadow &lifted = m_look.liftedShadow;
    DropShadow::apply(this, Blend::mix(rest.color, lifted.color, t), Blend::mix(rest.radius, lifted.radius, t),
                      QPointF(0, Blend::mix(rest.offsetY, lifted.offsetY, t)));
}

DragCardBase::RowEnd DragCardBase::rowEnd(const QRectF &content, qreal left, QSizeF trailing, qreal spacing)
{
    constexpr qreal minimumSpacer = 4;
    RowEnd end;
    end.trailing = QRectF(QPointF(content.right() - trailing.width(), content.center().y() - trailing.height() / 2),
                          trailing);
    // With content ending at 440, a trailing width of 80 and spacing 12, the trailing element
    // starts at 360 and the column ends at 360 - 24 - 4 = 332. A column starting beyond that gets
    // width 0, never a negative one.
    const qreal columnRight = end.trailing.left() - 2 * spacing - minimumSpacer;
    end.column = QRectF(left, content.top(), qMax<qreal>(0, columnRight - left), content.height());
    return end;
}

std::pair<QRectF, QRectF> DragCardBase::twoLines(const QRectF &column, const QFont &first, const QFont &second,
                                                qreal spacing)
{
    const qreal firstHeight = QFontMetricsF(first).height();
    const qreal secondHeight = QFontMetricsF(second).height();
    // In a column from 0 to 60, lines of 18 and 14 with spacing 4 take 36, so they start at 12 and
    // 34. Lines taller than the column spill out equally above and below.
    const qreal top = column.center().y() - (firstHeight + spacing + secondHeight) / 2;
    return {QRectF(column.left(), top, column.width(), firstHeight),
            QRectF(column.left(), top + firstHeight + spacing, column.width(), secondHeight)};
}

bool DragCardBase::event(QEvent *event)
{
    if (AppLanguageEnvironment::isLanguageEvent(event))
        applyState();
    if (KeyActivation::claimsShortcut(event))
        return true;
    return QWidget::event(event);
}

void DragCardBase::keyPressEvent(QKeyEvent *event)
{
    // Holding the key activates once; the repeats go on to QWidget, as unhandled keys do.
    if (KeyActivation::isActivationKey(event) && !event->isAutoRepeat()) {
        event->accept();
        activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DragCardBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

} // namespace velmora
