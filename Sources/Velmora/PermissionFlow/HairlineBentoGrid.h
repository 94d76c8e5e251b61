#pragma once

#include <QList>
#include <QPainterPath>
#include <QWidget>
#include <optional>

namespace velmora {

// A grid of equal columns on one rounded panel, its cells parted by hairlines: the permission
// picker's two grids. The last row keeps its empty cells, so every column has the same width.
class HairlineBentoGrid : public QWidget {
    Q_OBJECT
public:
    explicit HairlineBentoGrid(QWidget *parent = nullptr);

    // The cells in order; the grid takes them (cells it held before and no longer gets are hidden,
    // their owner deletes them).
    void setCells(const QList<QWidget *> &cells);
    void setColumns(int columns);
    int columns() const { return m_columns; }
    const QList<QWidget *> &cells() const { return m_cells; }

    // The items cut in order into rows of exactly `columns` entries, the last padded with absent
    // entries; no rows for fewer than one column or no items.
    static QList<QList<std::optional<qsizetype>>> rows(qsizetype itemCount, int columns);

    // The panel's outline in the grid's coordinates (cells clip their hover fill to it).
    QPainterPath panelShape() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<int> rowHeights() const;
    void layoutCells();

    QList<QWidget *> m_cells;
    int m_columns = 1;
};

} // namespace velmora
