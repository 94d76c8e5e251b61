#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>

class QPainter;
class QRectF;

namespace velmora {

// A horizontal run of symbols, texts and keycaps, vertically centred: the label of every chrome
// control. Texts are drawn verbatim.
class ContentRow {
public:
    explicit ContentRow(qreal spacing) : m_spacing(spacing) {}

    ContentRow &symbol(const QString &name, qreal points, const QColor &color, qreal rotationDegrees = 0);
    ContentRow &text(const QString &text, const QFont &font, const QColor &color);
    ContentRow &keycap(const QString &text);

    bool isEmpty() const { return m_parts.isEmpty(); }
    QSizeF size() const;
    // Centred in `rect`.
    void paint(QPainter &painter, const QRectF &rect) const;

private:
    enum class Kind { Symbol, Text, Keycap };
    struct Part {
        Kind kind;
        QString value;
        qreal points = 0;
        QFont font;
        QColor color;
        qreal rotation = 0;
    };
    QSizeF sizeOf(const Part &part) const;

    qreal m_spacing;
    QList<Part> m_parts;
};

} // namespace velmora
