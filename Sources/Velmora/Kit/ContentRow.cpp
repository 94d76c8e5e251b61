#include "ContentRow.h"

#include "Keycap.h"
#include "SymbolIcon.h"
#include "TextAdvance.h"
#include "TextPainter.h"

#include <QPainter>

namespace velmora {

ContentRow &ContentRow::symbol(const QString &name, qreal points, const QColor &color, qreal rotationDegrees)
{
    m_parts.append(Part{Kind::Symbol, name, points, {}, color, rotationDegrees});
    return *this;
}

ContentRow &ContentRow::text(const QString &text, const QFont &font, const QColor &color)
{
    m_parts.append(Part{Kind::Text, text, 0, font, color, 0});
    return *this;
}

ContentRow &ContentRow::keycap(const QString &text)
{
    m_parts.append(Part{Kind::Keycap, text, 0, {}, {}, 0});
    return *this;
}

QSizeF ContentRow::sizeOf(const Part &part) const
{
    switch (part.kind) {
    case Kind::Symbol:
        return QSizeF(part.points, part.points);
    case Kind::Text:
        return QSizeF(TextAdvance::width(part.font, part.value), TextAdvance::height(part.font));
    case Kind::Keycap:
        return Keycap::sizeFor(part.value);
    }
    return {};
}

QSizeF ContentRow::size() const
{
    qreal width = 0;
    qreal height = 0;
    for (const Part &part : m_parts) {
        const QSizeF size = sizeOf(part);
        width += size.width();
        height = qMax(height, size.height());
    }
    if (m_parts.size() > 1)
        width += m_spacing * (m_parts.size() - 1);
    return QSizeF(width, height);
}

void ContentRow::paint(QPainter &painter, const QRectF &rect) const
{
    const QSizeF total = size();
    qreal x = rect.left() + (rect.width() - total.width()) / 2;
    for (const Part &part : m_parts) {
        const QSizeF size = sizeOf(part);
        const QRectF box(x, rect.top() + (rect.height() - size.height()) / 2, size.width(), size.height());
        switch (part.kind) {
        case Kind::Symbol:
            painter.save();
            painter.translate(box.center());
            painter.rotate(part.rotation);
            SymbolIcon::paint(painter, box.translated(-box.center()), part.value, part.color);
            painter.restore();
            break;
        case Kind::Text:
            // A little slack so rounding never elides a text that was measured to fit.
            TextPainter::line(painter, box.adjusted(0, 0, 1, 0), part.value, part.font, part.color,
                              Qt::AlignLeft | Qt::AlignVCenter, size.width());
            break;
        case Kind::Keycap:
            Keycap::paint(painter, box, part.value);
            break;
        }
        x += size.width() + m_spacing;
    }
}

} // namespace velmora
