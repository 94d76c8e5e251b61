/*
 * Draws a row of bars with a sliding pill on the current one and turns clicks into step
 * selections. setInputs brings in the data: it matches cells and raise flags to the segments, then
 * places cells and pill from the stored inputs. Pointer positions are resolved through geometry(),
 * built anew from the current width, while keyboard clicks arrive through the cells; both end in
 * m_onSelectStep. The eased values feed only the painting, so where a click lands does not depend
 * on a running animation.
 */
#include "GuideSegmentTrack.h"

#include "AnimatedFlag.h"
#include "Blend.h"
#include "GuideProgressHeaderState.h"
#include "GuideSegmentCell.h"
#include "ShapePainter.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVariantAnimation>

namespace velmora {

namespace {

constexpr qreal barHeight = 3;
constexpr qreal raisedBarHeight = 3.5;
constexpr double hoverSeconds = 0.14;

QRectF mixed(const QRectF &from, const QRectF &to, qreal t)
{
    return QRectF(Blend::mix(from.x(), to.x(), t), Blend::mix(from.y(), to.y(), t),
                  Blend::mix(from.width(), to.width(), t), Blend::mix(from.height(), to.height(), t));
}

} // namespace

GuideSegmentTrack::GuideSegmentTrack(QWidget *parent)
    : QWidget(parent)
    , m_pillSlide(new QVariantAnimation(this))
    , m_pillHidden(new AnimatedFlag(this, Motion::spring(VT::stepSwitchSpring())))
{
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    setFixedHeight(int(height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const Motion slide = Motion::spring(VT::stepSwitchSpring());
    m_pillSlide->setStartValue(0.0);
    m_pillSlide->setEndValue(1.0);
    // At least 1 ms, since the conversion to int cuts anything shorter down to 0.
    m_pillSlide->setDuration(std::max(1, int(slide.seconds * 1000)));
    // The animation runs evenly from 0 to 1; the spring curve is applied where the value is read,
    // so easing here as well would bend it twice.
    m_pillSlide->setEasingCurve(QEasingCurve(QEasingCurve::Linear));
    connect(m_pillSlide, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

SegmentTrackGeometry GuideSegmentTrack::geometry() const
{
    return SegmentTrackGeometry(int(m_inputs.segments.size()), m_inputs.dragCount, width());
}

QSize GuideSegmentTrack::sizeHint() const
{
    return QSize(200, int(height));
}

QSize GuideSegmentTrack::minimumSizeHint() const
{
    return QSize(0, int(height));
}

void GuideSegmentTrack::setInputs(const Inputs &inputs)
{
    if (inputs == m_inputs)
        return;
    // Only these three change where the pill belongs. A new title or a finished step repaints
    // without starting a slide.
    const bool pillMoved = inputs.clampedIndex != m_inputs.clampedIndex
                        || inputs.segments.size() != m_inputs.segments.size()
                        || inputs.dragCount != m_inputs.dragCount;
    m_inputs = inputs;
    // Cells and raise flags grow and shrink together at the end, so entry i of both lists belongs
    // to segment i.
    while (m_cells.size() > m_inputs.segments.size()) {
        delete m_cells.takeLast();
        delete m_raised.takeLast();
    }
    while (m_cells.size() < m_inputs.segments.size()) {
        auto *cell = new GuideSegmentCell(int(m_cells.size()), this);
        // The index is read at the time of the click, because a kept cell can be given another
        // step index below.
        connect(cell, &QAbstractButton::clicked, this, [this, cell] {
            if (m_onSelectStep)
                m_onSelectStep(cell->index());
        });
        cell->show();
        m_cells.append(cell);
        m_raised.append(new AnimatedFlag(this, Motion::easeOut(hoverSeconds)));
    }
    for (int i = 0; i < m_cells.size(); ++i) {
        GuideSegmentCell *cell = m_cells.at(i);
        cell->setIndex(m_inputs.segments.at(i).index);
        cell->setAccessibleName(m_inputs.segments.at(i).title);
        cell->setAccessibleDescription(m_inputs.accessibleDescriptions.value(i));
    }
    // Fewer segments can leave the hover past the end of the list; it is dropped before
    // raiseHovered reads it.
    if (m_hover.index && *m_hover.index >= m_inputs.segments.size())
        m_hover.leave();
    m_pillHidden->set(m_inputs.showingCompletion);
    raiseHovered();
    placeCells();
    // A hidden track puts the pill straight on its target, so it does not appear in mid-slide.
    movePill(pillMoved && isVisible());
    update();
}

void GuideSegmentTrack::placeCells()
{
    const SegmentTrackGeometry track = geometry();
    // Cell edges may be fractional; the aligned rectangle is the smallest whole-pixel one that
    // contains the cell.
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells.at(i)->setGeometry(track.cellRect(i, height).toAlignedRect());
}

QRectF GuideSegmentTrack::pillTarget() const
{
    if (m_inputs.segments.isEmpty())
        return {};
    return geometry().barRect(m_inputs.clampedIndex, height / 2, raisedBarHeight);
}

// Retargets the pill from where it is drawn now: the interrupted slide's present rectangle becomes
// the new start. An idle slide counts as progress 1, so the start is then the previous target.
void GuideSegmentTrack::movePill(bool animate)
{
    const qreal progress = m_pillSlide->state() == QAbstractAnimation::Running ? m_pillSlide->currentValue().toReal() : 1;
    const Motion slide = Motion::spring(VT::stepSwitchSpring());
    m_pillFrom = mixed(m_pillFrom, m_pillTo, slide.progress(progress));
    m_pillTo = pillTarget();
    // Stopped only after its state and value were read; stopped earlier, the slide would count as
    // finished and the pill would jump to its old target first.
    m_pillSlide->stop();
    // An empty start means there was no pill before, so it is placed at once and does not grow out
    // of the corner.
    if (!animate || m_pillFrom.isEmpty()) {
        m_pillFrom = m_pillTo;
        return;
    }
    m_pillSlide->start();
}

void GuideSegmentTrack::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCells();
    // Both rectangles were computed for the old width, so a running slide is dropped and the pill
    // put on its new place.
    m_pillSlide->stop();
    m_pillFrom = m_pillTo = pillTarget();
}

void GuideSegmentTrack::setHover(std::optional<int> under)
{
    const SegmentHover before = m_hover;
    m_hover.moveTo(under);
    // Moves that leave the hover unchanged end here, without a repaint or a signal.
    if (m_hover == before)
        return;
    raiseHovered();
    update();
    emit hoverChanged();
}

void GuideSegmentTrack::raiseHovered()
{
    for (int i = 0; i < m_raised.size(); ++i) {
        // The current bar stays low because the pill already covers it at the raised height. On
        // the completion screen no bar is current, so the one at clampedIndex can rise too.
        const bool current = !m_inputs.showingCompletion && i == m_inputs.clampedIndex;
        m_raised.at(i)->set(m_hover.index == i && !current);
    }
}

GuideSegmentTrack::BarLook GuideSegmentTrack::barLook(int index) const
{
    // An index out of range gives an empty rectangle and an invalid colour.
    if (index < 0 || index >= m_inputs.segments.size() || index >= m_raised.size())
        return {};
    const qreal raised = unitInterval(m_raised.at(index)->value());
    const GuideProgressSegment &segment = m_inputs.segments.at(index);
    return {geometry().barRect(index, height / 2, Blend::mix(barHeight, raisedBarHeight, raised)),
            Blend::mix(GuideProgressHeaderState::baseSegmentColor(segment, false),
                       GuideProgressHeaderState::baseSegmentColor(segment, true), raised)};
}

std::optional<int> GuideSegmentTrack::clickTarget(qreal x) const
{
    const SegmentTrackGeometry track = geometry();
    const QRectF divider = track.dividerRect(height);
    // The left edge belongs to the divider and the right edge to what follows. With 3 drag steps
    // and no hover the result is 3, the zero-based position of the first trigger step.
    if (track.hasDivider() && x >= divider.left() && x < divider.right())
        return m_hover.index ? m_hover.index : std::optional<int>(track.dragCount());
    return track.segmentIndex(x);
}

void GuideSegmentTrack::mouseMoveEvent(QMouseEvent *event)
{
    setHover(geometry().segmentIndex(event->position().x()));
    QWidget::mouseMoveEvent(event);
}

void GuideSegmentTrack::leaveEvent(QEvent *event)
{
    if (m_hover.index) {
        m_hover.leave();
        raiseHovered();
        update();
        emit hoverChanged();
    }
    QWidget::leaveEvent(event);
}

void GuideSegmentTrack::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // The press only remembers its target; the release selects. Pressing on one segment and
    // releasing on another selects nothing.
    m_pressedTarget = clickTarget(event->position().x());
    event->accept();
}

void GuideSegmentTrack::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Taking the target also clears it, so a later release cannot reuse it.
    const std::optional<int> target = std::exchange(m_pressedTarget, std::nullopt);
    event->accept();
    // The target is a position in the list, while the callback gets the step index stored in that
    // segment.
    if (target && target == clickTarget(event->position().x()) && m_onSelectStep)
        m_onSelectStep(m_inputs.segments.at(*target).index);
}

bool GuideSegmentTrack::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const std::optional<int> under = geometry().segmentIndex(help->pos().x());
        if (under && *under < m_inputs.helpTexts.size())
            QToolTip::showText(help->globalPos(), m_inputs.helpTexts.at(*under), this);
        else
            QToolTip::hideText();
        // Handled in both cases, so QWidget does not go on to show a tool tip of its own.
        return true;
    }
    return QWidget::event(event);
}

void GuideSegmentTrack::paintEvent(QPaintEvent *)
{
    if (m_inputs.segments.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_inputs.segments.size(); ++i) {
        const BarLook bar = barLook(i);
        ShapePainter::fill(painter, bar.rect, ShapePainter::capsuleRadius(bar.rect), bar.color);
    }

    // The pill over the current bar: it slides to a new current step, and collapses and fades
    // while the completion screen shows.
    const qreal hidden = unitInterval(m_pillHidden->value());
    if (hidden >= 1)
        return;
    const qreal slide = m_pillSlide->state() == QAbstractAnimation::Running
                          ? Motion::spring(VT::stepSwitchSpring()).progress(m_pillSlide->currentValue().toReal())
                          : 1;
    QRectF pill = mixed(m_pillFrom, m_pillTo, slide);
    // Half hidden, a pill 3.5 high shrinks to 0.75 of that, 2.625, around its centre line and is
    // painted at opacity 0.5.
    const qreal scaleY = 1 - 0.5 * hidden;
    pill = QRectF(pill.left(), pill.center().y() - pill.height() * scaleY / 2, pill.width(), pill.height() * scaleY);
    const QColor color = m_inputs.pillIsDone ? VT::emerald() : VT::white(0.95);
    painter.setOpacity(1 - hidden);
    // The glow reaches 1.5 beyond the pill on each side and is painted first, so the pill lies on
    // top.
    const QRectF glow = pill.adjusted(-1.5, -1.5, 1.5, 1.5);
    ShapePainter::fill(painter, glow, ShapePainter::capsuleRadius(glow), VT::withOpacity(color, 0.28 * 0.5));
    ShapePainter::fill(painter, pill, ShapePainter::capsuleRadius(pill), color);
}

} // namespace velmora
