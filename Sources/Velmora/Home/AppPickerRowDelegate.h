#pragma once

#include "AppLanguage.h"

#include <QCache>
#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace velmora {

class AppPickerListModel;
class AppPickerRow;
class RowHoverFade;

// Paints one app picker row: the app's icon, its name and second line, the progress badge and a
// chevron, on the highlight or hover fill. The first and last rows carry the list's top and
// bottom padding, so it scrolls with the rows.
class AppPickerRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int horizontalPadding = 12;
    static constexpr int topPadding = 10;
    static constexpr int bottomPadding = 22;
    static constexpr int rowSpacing = 2;

    AppPickerRowDelegate(const AppPickerListModel &model, QObject *parent = nullptr);

    void setLanguage(AppLanguage language);
    // Where the rows' eased hover look comes from; without one no row looks hovered.
    void setHoverFade(const RowHoverFade *fade) { m_hoverFade = fade; }

    // The row's own rectangle (its fill and click area) inside the item's rectangle.
    static QRectF rowRect(const QRect &itemRect, int row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintBadge(QPainter &painter, const QRectF &rightEdge, const AppPickerRow &row, qreal *left) const;
    // The app's icon at the row's size, scaled once and kept for the rows that scroll by.
    QPixmap rowIcon(const QString &appPath, qreal devicePixelRatio) const;

    const AppPickerListModel &m_model;
    const RowHoverFade *m_hoverFade = nullptr;
    QFont m_nameFont;
    QFont m_subtitleFont;
    QFont m_badgeFont;
    QFont m_countFont;
    mutable QCache<QString, QPixmap> m_icons{256};
};

} // namespace velmora
