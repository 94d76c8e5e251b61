#pragma once

#include "BatchDragCardState.h"
#include "BatchHeroDragCardInputs.h"
#include "DragCardBase.h"


namespace velmora {

class DragGripDots;

// The card from which the user drags several applications at once into one settings list: a
// small stack of their icons, a headline, a subtitle and a drag handle. It is always draggable;
// the whole card is a drag region over the file URLs of all its apps, read when a drag starts.
// Screens update it in place with setInputs(); a sync during a running drag is harmless.
class BatchHeroDragCard : public DragCardBase {
    Q_OBJECT
public:
    explicit BatchHeroDragCard(const BatchHeroDragCardInputs &inputs, QWidget *parent = nullptr);

    void setInputs(const BatchHeroDragCardInputs &inputs);
    const BatchHeroDragCardInputs &inputs() const { return m_inputs; }
    BatchDragCardState state() const;

    // The paths whose icons are drawn, front first.
    QStringList visibleIconPaths() const;

protected:
    QStringList dragURLs() const override;
    qreal cardHeight() const override;
    void applyState() override;
    void placeChildren() override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Geometry;
    Geometry geometryFor(const BatchDragCardState &state) const;
    // The icon group (stack and overflow pill) grows a little about its centre while hovered.
    qreal groupScale() const;
    QRectF scaledInGroup(const Geometry &g, const QRectF &rect) const;

    BatchHeroDragCardInputs m_inputs;
    DragGripDots *m_grip;
    QList<QWidget *> m_iconTiles;  // one per visible icon, reused in place
};

} // namespace velmora
