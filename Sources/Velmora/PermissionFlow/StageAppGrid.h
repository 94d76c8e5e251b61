#pragma once

#include "DarkAppTile.h"

#include <QHash>
#include <QWidget>
#include <functional>

namespace velmora {

class AppModel;

// The stage's adaptive grid of app tiles. Tiles are kept by app identity and updated in place:
// a sync with new statuses or a new selection only changes what each tile shows, a new order or
// width only moves them. Tiles of apps that leave the roster go, except one whose drag still runs,
// which stays where it was until the drag is over.
class StageAppGrid : public QWidget {
    Q_OBJECT
public:
    using ActionsFor = std::function<DarkAppTile::Actions(const QString &appID)>;

    StageAppGrid(AppModel &model, ActionsFor actionsFor, QWidget *menuParent, QWidget *parent = nullptr);

    // The displayed tiles in order; `kept` are the other apps whose (hidden) tiles are worth keeping.
    void sync(const QList<StageTileState> &tiles, const QSet<QString> &kept, bool compact, bool dragSupported);

    DarkAppTile *tile(const QString &appID) const { return m_tiles.value(appID); }
    QList<DarkAppTile *> displayedTiles() const;
    qsizetype tileCount() const { return m_tiles.size(); }

    // Widths and spacings of the grid, pinned or not.
    struct Metrics {
        qreal minimum, maximum, spacing, rowSpacing;
    };
    static Metrics metricsFor(bool compact);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A drag from one of the tiles is over (the stage syncs again).
    void tileDragFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    DarkAppTile *makeTile(const DarkAppTile::Inputs &inputs);
    void layoutTiles();

    AppModel &m_model;
    ActionsFor m_actionsFor;
    QWidget *m_menuParent;
    QHash<QString, DarkAppTile *> m_tiles;
    QStringList m_order;
    bool m_compact = false;
};

} // namespace velmora
