#pragma once

#include "Spring.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <utility>

class QPainter;

namespace velmora {

class AnimatedFlag;
class MultiAppDragRegionView;

// What the two drag cards share: a drag region over the whole card that reports hover, drag state,
// clicks and finished drags; the eased hover and drag flags; the raised surface with its dot grid
// and rims; the shadow that lifts with hover and drag; and the language and resize hooks. A card
// is reached with Tab (shown by the kit's focus ring); Space or Return does what a click does.
class DragCardBase : public QWidget {
    Q_OBJECT
public:
    // A click without a drag.
    void setOnClickHint(std::function<void()> onClickHint) { m_onClickHint = std::move(onClickHint); }
    // After every drag of the card: the dragged URLs and whether the target accepted them.
    void setOnDragEnded(std::function<void(const QStringList &, bool)> onDragEnded) { m_onDragEnded = std::move(onDragEnded); }

    bool isHovering() const { return m_hovering; }
    bool isDragging() const { return m_isDragging; }
    bool isDragInProgress() const;
    // The drag region is laid over the card: a press and move drags, a click is a click.
    bool isDraggable() const;
    // What a click without a drag does (nothing while the card cannot be dragged).
    void activate();
    MultiAppDragRegionView *dragRegion() const { return m_region; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    struct Shadow {
        QColor color;
        qreal radius;
        qreal offsetY;
    };
    struct Look {
        Spring hoverSpring;
        qreal dotSize;
        qreal hoveredDotOpacity;
        Shadow restingShadow;
        Shadow liftedShadow;
    };

    DragCardBase(const Look &look, QWidget *parent);

    // Asked when a drag starts.
    virtual QStringList dragURLs() const = 0;
    virtual qreal cardHeight() const = 0;
    // Brings every child and the look in line with the inputs and the view state.
    virtual void applyState() = 0;
    virtual void placeChildren() = 0;
    // The region's end of a drag; the default passes it on to the screen.
    virtual void dragEnded(const QStringList &urls, bool accepted);
    void reportDragEnded(const QStringList &urls, bool accepted);

    // Eased values, clamped for colours: hover, drag.
    qreal hoverAmount() const;
    qreal dragAmount() const;
    AnimatedFlag *hoverFlag() const { return m_hover; }
    AnimatedFlag *dragFlag() const { return m_dragging; }

    // The layers of the surface, bottom to top; `opacity` fades a layer out (a locked card).
    void paintRaisedFill(QPainter &painter, qreal opacity) const;
    void paintDotGrid(QPainter &painter, qreal hovered) const;
    void paintRims(QPainter &painter, qreal opacity, qreal rimHover, bool rimHovered) const;
    // The shadow between resting (0) and lifted (1).
    void applyLift(qreal lift);

    static constexpr qreal cornerRadius = 16;

    // The row of both cards ends in a trailing element at the right edge of `content`; the text
    // column runs from `left` to the row spacing, the minimum spacer and the spacing again before it.
    struct RowEnd {
        QRectF column;
        QRectF trailing;
    };
    static RowEnd rowEnd(const QRectF &content, qreal left, QSizeF trailing, qreal spacing);
    // The column's two lines (title, then cue), centred together in it, `spacing` apart.
    static std::pair<QRectF, QRectF> twoLines(const QRectF &column, const QFont &first, const QFont &second,
                                              qreal spacing);

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The dot grid in opaque white, clipped to the card's corners, drawn once per size and pixel
    // ratio: a card repaints on every change of state, and a grid is a hundred ellipses.
    const QImage &dotGridPicture(qreal pixelRatio) const;

    Look m_look;
    mutable QImage m_dotGrid;
    bool m_hovering = false;
    bool m_isDragging = false;
    std::function<void()> m_onClickHint;
    std::function<void(const QStringList &, bool)> m_onDragEnded;
    AnimatedFlag *m_hover;
    AnimatedFlag *m_dragging;
    MultiAppDragRegionView *m_region;
};

} // namespace velmora
