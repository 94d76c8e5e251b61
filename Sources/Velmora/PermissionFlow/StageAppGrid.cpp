#include "StageAppGrid.h"

#include "AdaptiveGridColumns.h"
#include "DragGuard.h"
#include "MultiAppDragRegionView.h"

#include <QResizeEvent>
#include <cmath>

namespace velmora {

StageAppGrid::StageAppGrid(AppModel &model, ActionsFor actionsFor, QWidget *menuParent, QWidget *parent)
    : QWidget(parent), m_model(model), m_actionsFor(std::move(actionsFor)), m_menuParent(menuParent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

StageAppGrid::Metrics StageAppGrid::metricsFor(bool compact)
{
    return compact ? Metrics{84, 104, 8, 10} : Metrics{108, 132, 12, 12};
}

DarkAppTile *StageAppGrid::makeTile(const DarkAppTile::Inputs &inputs)
{
    auto *tile = new DarkAppTile(m_model, inputs, m_actionsFor(inputs.tile.id), m_menuParent, this);
    connect(tile->dragRegion(), &MultiAppDragRegionView::dragFinished, this, &StageAppGrid::tileDragFinished);
    return tile;
}

void StageAppGrid::sync(const QList<StageTileState> &tiles, const QSet<QString> &kept, bool compact, bool dragSupported)
{
    QStringList order;
    order.reserve(tiles.size());
    for (const StageTileState &state : tiles) {
        const DarkAppTile::Inputs inputs{state, compact, dragSupported};
        DarkAppTile *tile = m_tiles.value(state.id);
        if (!tile) {
            tile = makeTile(inputs);
            m_tiles.insert(state.id, tile);
        } else {
            tile->setInputs(inputs);
        }
        order.append(state.id);
    }
    const QSet<QString> shown(order.cbegin(), order.cend());
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        DarkAppTile *tile = it.value();
        if (shown.contains(it.key()) || DragGuard::isDragInProgress(tile)) {
            ++it;
            continue;
        }
        if (kept.contains(it.key())) {
            tile->hide();
            ++it;
            continue;
        }
        tile->hide();
        DragGuard::deleteLaterWhenIdle(tile);
        it = m_tiles.erase(it);
    }
    const bool relayout = order != m_order || compact != m_compact;
    m_order = order;
    m_compact = compact;
    if (relayout) {
        updateGeometry();
        layoutTiles();
    }
}

QList<DarkAppTile *> StageAppGrid::displayedTiles() const
{
    QList<DarkAppTile *> result;
    result.reserve(m_order.size());
    for (const QString &id : m_order)
        result.append(m_tiles.value(id));
    return result;
}

int StageAppGrid::heightForWidth(int width) const
{
    const Metrics m = metricsFor(m_compact);
    const AdaptiveGridColumns columns = AdaptiveGridColumns::fit(width, m.minimum, m.maximum, m.spacing);
    return int(std::ceil(columns.height(m_order.size(), DarkAppTile::heightFor(m_compact), m.rowSpacing)));
}

QSize StageAppGrid::sizeHint() const
{
    const int width = 600;
    return QSize(width, heightForWidth(width));
}

QSize StageAppGrid::minimumSizeHint() const
{
    return QSize(metricsFor(m_compact).minimum, 0);
}

void StageAppGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        layoutTiles();
}

void StageAppGrid::layoutTiles()
{
    const Metrics m = metricsFor(m_compact);
    const AdaptiveGridColumns columns = AdaptiveGridColumns::fit(width(), m.minimum, m.maximum, m.spacing);
    const int tileHeight = DarkAppTile::heightFor(m_compact);
    for (qsizetype index = 0; index < m_order.size(); ++index) {
        DarkAppTile *tile = m_tiles.value(m_order.at(index));
        const int column = int(index % columns.count);
        const int row = int(index / columns.count);
        const QRectF frame(columns.x(column, m.spacing), AdaptiveGridColumns::y(row, tileHeight, m.rowSpacing),
                           columns.itemWidth, tileHeight);
        tile->setGeometry(frame.toRect());
        tile->show();
    }
}

} // namespace velmora
