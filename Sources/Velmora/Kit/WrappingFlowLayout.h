#pragma once

#include <QLayout>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <optional>

namespace velmora {

// Lays its items out left to right at their ideal sizes and wraps them into top-aligned rows,
// `spacing` points between items and between rows. An item wider than a row starts its own row
// and overflows. Hidden widgets take no place.
class WrappingFlowLayout : public QLayout {
    Q_OBJECT
public:
    explicit WrappingFlowLayout(qreal spacing, QWidget *parent = nullptr);
    ~WrappingFlowLayout() override;

    struct Arrangement {
        QList<QPointF> origins;  // top-left corner of each item
        QSizeF size;             // the width is at most the given width
    };
    // The placement of items of the given ideal sizes in a row `width` wide (none: unbounded).
    static Arrangement arrange(const QList<QSizeF> &sizes, qreal spacing, std::optional<qreal> width);

    void setFlowSpacing(qreal spacing);
    qreal flowSpacing() const { return m_spacing; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QList<QLayoutItem *> shownItems() const;
    QList<QSizeF> idealSizes(const QList<QLayoutItem *> &items) const;
    QSize withMargins(QSizeF content) const;

    qreal m_spacing;
    QList<QLayoutItem *> m_items;
};

} // namespace velmora
