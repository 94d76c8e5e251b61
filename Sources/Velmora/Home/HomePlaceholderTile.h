#pragma once

#include <QWidget>

namespace velmora {

// The tile that stands in for app icons while there are no apps to preview: a grid symbol on a
// faint rounded square.
class HomePlaceholderTile final : public QWidget {
    Q_OBJECT
public:
    explicit HomePlaceholderTile(qreal size, QWidget *parent = nullptr);

    void setTileSize(qreal size);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_size;
};

} // namespace velmora
