/*
 * Updates a row of tiles by key: setItems takes reusable tiles out of the old hash, makes missing
 * ones, deletes the leftovers and refills the layout in item order.
 */
#include "HomePreviewRow.h"

#include <QHBoxLayout>

namespace velmora {

HomePreviewRow::HomePreviewRow(QWidget *parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(7);
}

void HomePreviewRow::setSpacing(int spacing)
{
    m_row->setSpacing(spacing);
}

void HomePreviewRow::setItems(const QList<Item> &items)
{
    QStringList keys;
    QHash<QString, QWidget *> tiles;
    for (const Item &item : items) {
        // The first item with a key wins; a repeat would find its tile already taken and make a
        // second one.
        if (tiles.contains(item.key))
            continue;
        QWidget *tile = m_tiles.take(item.key);
        if (!tile) {
            tile = item.make();
            tile->setParent(this);
            tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        if (item.update)
            item.update(tile);
        keys.append(item.key);
        tiles.insert(item.key, tile);
    }
    // Kept tiles were taken out above, so only dropped ones remain. They are hidden at once
    // because deleteLater waits for the event loop.
    for (QWidget *gone : std::as_const(m_tiles)) {
        gone->hide();
        gone->deleteLater();
    }
    // This deletes the layout items only; the tile widgets live on.
    while (m_row->count() > 0)
        delete m_row->takeAt(0);
    for (const QString &key : keys) {
        m_row->addWidget(tiles.value(key), 0, Qt::AlignVCenter);
        tiles.value(key)->show();
    }
    m_keys = keys;
    m_tiles = tiles;
    updateGeometry();
}

} // namespace velmora
