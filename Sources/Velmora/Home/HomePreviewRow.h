#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QHBoxLayout;

namespace velmora {

// A row of small preview tiles keyed by identity (an app path, a permission id): a sync keeps
// the tiles whose key stays, makes the new ones and drops the rest, so an unchanged preview is
// never rebuilt.
class HomePreviewRow final : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QString key;
        std::function<QWidget *()> make;      // called only for a key not shown yet
        std::function<void(QWidget *)> update;  // called for every shown tile (may be empty)
    };

    explicit HomePreviewRow(QWidget *parent = nullptr);

    void setItems(const QList<Item> &items);
    void setSpacing(int spacing);

    QStringList keys() const { return m_keys; }
    QWidget *tile(const QString &key) const { return m_tiles.value(key); }

private:
    QHBoxLayout *m_row;
    QStringList m_keys;
    QHash<QString, QWidget *> m_tiles;
};

} // namespace velmora
