#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace velmora {

// The floating chrome of the toast, the banner and the drop overlay's label: a capsule filled with
// the floating-chrome colour and rimmed inside its edge with a top-to-bottom white gradient.
namespace FloatingCapsule {
QList<QColor> noticeRim();   // the toast's and the banner's rim
QList<QColor> overlayRim();  // the drop overlay label's brighter rim
void paint(QPainter &painter, const QRectF &rect, const QList<QColor> &rim, qreal rimWidth);
// A soft shadow under a capsule drawn straight into the painter, for a capsule that is only a
// part of its widget (a widget-wide shadow effect would shade the whole widget).
void paintShadow(QPainter &painter, const QRectF &rect, const QColor &color, qreal radius, QPointF offset);

// A symbol and one line of text side by side, inset inside a capsule.
struct LabelRow {
    QString symbol;
    qreal symbolPoints = 12;
    QColor symbolColor;
    QString text;
    QFont font;
    QColor textColor;
    qreal spacing = 6;
    qreal horizontalInset = 13;
    qreal verticalInset = 7;
    QList<QColor> rim;
    qreal rimWidth = 0.75;

    // The capsule's size that fits the whole row.
    QSizeF size() const;
    // The capsule and its row inside `capsule`.
    void paint(QPainter &painter, const QRectF &capsule) const;
};
} // namespace FloatingCapsule

} // namespace velmora
