#pragma once

#include "ContentRow.h"

#include <QBrush>
#include <QMarginsF>
#include <optional>

class QPainter;

namespace velmora {

// A label in a capsule: the pills, handles and tags of the drag cards. Texts are drawn verbatim.
struct CapsuleTag {
    ContentRow content{0};
    QMarginsF insets;
    QBrush fill = Qt::NoBrush;
    QBrush border = Qt::NoBrush;
    qreal borderWidth = 0;

    QSizeF size() const;
    // Centred vertically in `rect`, starting at its left edge.
    void paint(QPainter &painter, const QRectF &rect) const;
};

} // namespace velmora
