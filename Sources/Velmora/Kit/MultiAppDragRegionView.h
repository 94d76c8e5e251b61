#pragma once

#include "MultiAppDragRegion.h"

#include <QPixmap>
#include <QWidget>
#include <optional>

class QMimeData;

namespace velmora {

// The one drag source of the window: laid over a card or tile, it turns a press moved more than
// 4 points into a drag of the region's file URLs (one item per URL, the apps' icons as the drag
// image), and a press released without moving that far into a click. Presses never reach the
// widgets behind it. A running drag spins the event loop: while it runs the view must not be
// destroyed (see DragGuard).
class MultiAppDragRegionView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal dragThreshold = 4.0;

    explicit MultiAppDragRegionView(QWidget *parent = nullptr);
    MultiAppDragRegionView(const MultiAppDragRegion &region, QWidget *parent = nullptr);

    // Takes the URL source and the four callbacks of `region`, replacing the previous ones.
    void assign(const MultiAppDragRegion &region);
    // The callbacks in force (tests call them as a drag would).
    const MultiAppDragRegion &region() const { return m_region; }

    // Lays the region over the whole of its parent (a tile) and keeps it there: it follows the
    // parent's size and stays above children shown later, so every press on the tile reaches it.
    void coverParent();

    bool isDragInProgress() const { return m_dragInProgress; }
    const QStringList &activeDragURLs() const { return m_activeDragURLs; }
    bool didStartDrag() const { return m_didStartDrag; }

    // The region whose drag runs now, if any (one at a time per process).
    static MultiAppDragRegionView *runningDrag();

    // What a drag carries: one file URL per path, and our own marker (OwnDragMarker).
    static QMimeData *mimeDataFor(const QStringList &urls);

    // The drag image: icons of `imageSide` points, the one at index i moved 3·min(i, 5) points
    // right and down, the first on top; the pointer sits at the first icon's centre. Every pixel
    // is opaque or clear (see solidShape), so a shape cut from its alpha draws it as it is.
    static qreal imageSide(qsizetype urlCount);
    static QPointF iconOffset(qsizetype index);
    static QPixmap dragImage(const QStringList &urls, qreal devicePixelRatio);
    // Without a compositor the window system shows a drag image through a one-bit shape cut from
    // its alpha, over an opaque ground: so pixels at least half covered become opaque, their soft
    // edge blended onto `ground` (the surface the icons are lifted from), and the rest clear.
    static QImage solidShape(const QImage &image, const QColor &ground);

signals:
    // After the drag's onDragEnded callback, when nothing of the drag runs any more.
    void dragFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runDrag(const QStringList &urls);

    MultiAppDragRegion m_region;
    std::optional<QPointF> m_mouseDownPoint;
    bool m_didStartDrag = false;
    QStringList m_activeDragURLs;
    bool m_dragInProgress = false;
    bool m_coversParent = false;
};

} // namespace velmora
