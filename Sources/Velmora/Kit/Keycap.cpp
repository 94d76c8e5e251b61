/*
 * Measures and paints a rounded key label. sizeFor() and paint() share font(), so the measured box
 * fits the text drawn, and the widget itself goes through the same static functions as other
 * controls.
 */
#include "Keycap.h"

#include "AppLanguageEnvironment.h"
#include "KitFont.h"
#include "ShapePainter.h"
#include "TextAdvance.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr qreal horizontalInset = 5.5;
constexpr qreal verticalInset = 2;
constexpr qreal cornerRadius = 5;
} // namespace

Keycap::Keycap(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Keycap::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The size hint depends on the text, so the layout has to ask again.
    updateGeometry();
    update();
}

QFont Keycap::font()
{
    return KitFont::system(10, QFont::Medium, AppLanguageEnvironment::defaultLanguage());
}

QSizeF Keycap::sizeFor(const QString &text)
{
    const QFont shown = font();
    return QSizeF(TextAdvance::width(shown, text) + 2 * horizontalInset, TextAdvance::height(shown) + 2 * verticalInset);
}

QSize Keycap::sizeHint() const
{
    const QSizeF size = sizeFor(m_text);
    // Rounded up so that the cap is never cut off: a width of 28.2 asks for 29.
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

void Keycap::paint(QPainter &painter, const QRectF &rect, const QString &text)
{
    ShapePainter::fill(painter, rect, cornerRadius, VT::white(0.055));
    ShapePainter::strokeInside(painter, rect, cornerRadius, VT::white(0.09), 0.5);
    // The painter belongs to the caller, whose font and pen must survive the call.
    painter.save();
    painter.setFont(font());
    painter.setPen(VT::white(0.56));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

void Keycap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSizeF size = sizeFor(m_text);
    // Centres the exact, unrounded size; 28.2 in a width of 29 leaves 0.4 on either side.
    paint(painter, QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_text);
}

} // namespace velmora
