/*
 * Paints a blurred picture of a target widget from a sibling placed under it. The target holds the
 * link in a dynamic property, through which of(), attach() and detach() find the underlay. An
 * event filter on the target keeps parent, stacking, geometry and visibility in step, while
 * paintEvent() makes the blurred image when first needed and reuses it until its key changes or
 * outlineChanged() drops it.
 */
#include "ShadowUnderlay.h"

#include "DropShadow.h"
#include "KitAccessibility.h"
#include "WidgetPicture.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr char underlayProperty[] = "velmora.shadowUnderlay";
} // namespace

ShadowUnderlay *ShadowUnderlay::of(const QWidget *target)
{
    return target ? qobject_cast<ShadowUnderlay *>(target->property(underlayProperty).value<QObject *>()) : nullptr;
}

ShadowUnderlay *ShadowUnderlay::attach(QWidget *target)
{
    if (ShadowUnderlay *existing = of(target))
        return existing;
    return new ShadowUnderlay(target);
}

void ShadowUnderlay::detach(QWidget *target)
{
    if (ShadowUnderlay *underlay = of(target)) {
        target->removeEventFilter(underlay);
        target->setProperty(underlayProperty, QVariant());
        // Deleted at once, so pointers obtained earlier from of() or attach() dangle after this.
        delete underlay;
    }
}

ShadowUnderlay::ShadowUnderlay(QWidget *target) : QWidget(target->parentWidget()), m_target(target)
{
    // Decoration only: never hit by the pointer, never focused.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    KitAccessibility::install();
    target->setProperty(underlayProperty, QVariant::fromValue<QObject *>(this));
    target->installEventFilter(this);
    // Goes with its target, whichever of the two its parent deletes first.
    connect(target, &QObject::destroyed, this, [this] {
        hide();
        deleteLater();
    });
    followParent();
}

void ShadowUnderlay::setShadow(const QColor &color, qreal radius, QPointF offset)
{
    if (color == m_color && radius == m_radius && offset == m_offset)
        return;
    m_color = color;
    m_radius = radius;
    m_offset = offset;
    // The margins depend on radius and offset, so the underlay's own rectangle changes with them.
    followGeometry();
    update();
}

void ShadowUnderlay::outlineChanged()
{
    m_shadow = QImage();
    update();
}

QMargins ShadowUnderlay::margins() const
{
    // Radius 8 with offset (0, 3) gives a spread of 9, hence 9 left, 6 top, 9 right and 12 bottom.
    // A large offset stops a side at 0, so the underlay never gets smaller than the target.
    const int spread = qCeil(m_radius) + 1;
    return QMargins(std::max(0, spread - qFloor(m_offset.x())), std::max(0, spread - qFloor(m_offset.y())),
                    std::max(0, spread + qCeil(m_offset.x())), std::max(0, spread + qCeil(m_offset.y())));
}

void ShadowUnderlay::followParent()
{
    if (!m_target)
        return;
    // setParent() also hides the widget, which is why visibility is followed last.
    if (parentWidget() != m_target->parentWidget())
        setParent(m_target->parentWidget());
    if (!parentWidget()) {
        hide();  // no sibling of a window
        return;
    }
    stackUnder(m_target);
    followGeometry();
    followVisibility();
}

void ShadowUnderlay::followGeometry()
{
    if (m_target && parentWidget())
        setGeometry(m_target->geometry().marginsAdded(margins()));
}

void ShadowUnderlay::followVisibility()
{
    if (!m_target || !parentWidget())
        return;
    // Shown or hidden as the target was asked to be; a target never asked shows with its parent,
    // and so does its underlay.
    if (m_target->testAttribute(Qt::WA_WState_ExplicitShowHide))
        setVisible(!m_target->isHidden());
}

bool ShadowUnderlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            followGeometry();
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            followVisibility();
            break;
        case QEvent::ZOrderChange:
            if (parentWidget())
                stackUnder(m_target);
            break;
        case QEvent::ParentChange:
            followParent();
            break;
        default:
            break;
        }
    }
    // The base class returns false, so the target still receives each event itself.
    return QWidget::eventFilter(watched, event);
}

void ShadowUnderlay::paintEvent(QPaintEvent *)
{
    if (!m_target || m_radius <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    // The offset is left out because it only moves where the finished image is drawn.
    const Key key{m_target->size(), ratio, m_color.rgba(), m_radius};
    if (m_shadow.isNull() || !(key == m_key)) {
        const QPixmap picture = widgetPicture(m_target);
        // A null result is not remembered as final: the next paint tries again.
        m_shadow = picture.isNull() ? QImage() : DropShadow::image(picture.toImage(), m_color, m_radius);
        m_key = key;
        ++m_renders;
    }
    if (m_shadow.isNull())
        return;
    // The blur's border in whole device pixels, turned back into widget units: radius 5 at ratio
    // 1.5 gives 8 pixels, or about 5.33 units.
    const qreal pad = qCeil(m_radius * ratio) / ratio;
    const QMargins room = margins();
    // With radius 8, offset (0, 3) and ratio 1, the target sits at (9, 6) here and the image
    // starts at (1, 1), putting the shadow's body at (9, 9), 3 below the target.
    QPainter(this).drawImage(QPointF(room.left(), room.top()) + m_offset - QPointF(pad, pad), m_shadow);
}

} // namespace velmora
