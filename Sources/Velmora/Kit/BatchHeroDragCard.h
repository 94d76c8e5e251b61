#pragma once

#include "BatchDragCardState.h"
#include "BatchHeroDragCardInputs.h"

#include <QWidget>
#include <functional>

namespace velmora {

class AnimatedFlag;
class DragGripDots;
class MultiAppDragRegionView;

// The card from which the user drags several applications at once into one settings list: a
// small stack of their icons, a headline, a subtitle and a drag handle. It is always draggable;
// the whole card is a drag region over the file URLs of all its apps, read when a drag starts.
// Screens update it in place with setInputs(); a sync during a running drag is harmless.
class BatchHeroDragCard : public QWidget {
    Q_OBJECT
public:
    explicit BatchHeroDragCard(const BatchHeroDragCardInputs &inputs, QWidget *parent = nullptr);

    void setInputs(const BatchHeroDragCardInputs &inputs);
    const BatchHeroDragCardInputs &inputs() const { return m_inputs; }
    BatchDragCardState state() const;
    bool isHovering() const { return m_hovering; }
    bool isDragging() const { return m_isDragging; }

    void setOnClickHint(std::function<void()> onClickHint) { m_onClickHint = std::move(onClickHint); }
    // Passed through from the region: the dragged URLs and whether the target accepted them.
    void setOnDragEnded(std::function<void(const QStringList &, bool)> onDragEnded) { m_onDragEnded = std::move(onDragEnded); }

    bool isDragInProgress() const;
    MultiAppDragRegionView *dragRegion() const { return m_region; }
    // The paths whose icons are drawn, front first.
    QStringList visibleIconPaths() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Geometry;
    Geometry geometryFor(const BatchDragCardState &state) const;
    void applyState();
    void placeChildren();
    void updateLift();

    BatchHeroDragCardInputs m_inputs;
    bool m_hovering = false;
    bool m_isDragging = false;
    std::function<void()> m_onClickHint;
    std::function<void(const QStringList &, bool)> m_onDragEnded;

    AnimatedFlag *m_hover;
    AnimatedFlag *m_dragging;
    DragGripDots *m_grip;
    QList<QWidget *> m_iconTiles;  // one per visible icon, reused in place
    MultiAppDragRegionView *m_region;
};

} // namespace velmora
