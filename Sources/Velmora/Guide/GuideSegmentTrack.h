#pragma once

#include "GuideProgressSegment.h"
#include "SegmentHover.h"
#include "SegmentTrackGeometry.h"

#include <QList>
#include <QWidget>
#include <functional>

class QVariantAnimation;

namespace velmora {

class AnimatedFlag;
class GuideSegmentCell;

// The progress track: one thin bar per step, the drag steps first and a gap before the trigger
// steps, with the brighter pill on the current step. It reacts to hovering and clicks (no drag
// gesture); every position question goes through one SegmentTrackGeometry.
class GuideSegmentTrack final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal height = 16;

    explicit GuideSegmentTrack(QWidget *parent = nullptr);

    struct Inputs {
        QList<GuideProgressSegment> segments;
        int dragCount = 0;
        int clampedIndex = 0;
        bool showingCompletion = false;
        bool pillIsDone = false;
        QStringList accessibleDescriptions;  // one per segment
        QStringList helpTexts;               // one per segment
        bool operator==(const Inputs &) const = default;
    };
    void setInputs(const Inputs &inputs);

    void setOnSelectStep(std::function<void(int)> onSelectStep) { m_onSelectStep = std::move(onSelectStep); }
    const SegmentHover &hover() const { return m_hover; }
    SegmentTrackGeometry geometry() const;
    QList<GuideSegmentCell *> cells() const { return m_cells; }

    // A bar as it is painted now. A hovered bar (unless current) grows and brightens, easing in
    // and out; where the pointer hits is the geometry's alone, never the eased look.
    struct BarLook {
        QRectF rect;
        QColor color;
    };
    BarLook barLook(int index) const;

    // What a click at x selects: the segment drawn there; on the divider, the hovered segment, else
    // the first trigger step.
    std::optional<int> clickTarget(qreal x) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void hoverChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void placeCells();
    void movePill(bool animate);
    QRectF pillTarget() const;
    void setHover(std::optional<int> under);
    void raiseHovered();

    Inputs m_inputs;
    SegmentHover m_hover;
    QList<GuideSegmentCell *> m_cells;
    QList<AnimatedFlag *> m_raised;  // one per segment
    std::function<void(int)> m_onSelectStep;
    std::optional<int> m_pressedTarget;
    QRectF m_pillFrom;
    QRectF m_pillTo;
    QVariantAnimation *m_pillSlide;
    AnimatedFlag *m_pillHidden;
};

} // namespace velmora
