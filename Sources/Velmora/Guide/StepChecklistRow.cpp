/*
 * Paints one clickable checklist line by hand, without child widgets. setRow() stores the state
 * and status text and asks for a repaint; paintEvent() then lays out number, symbol and title from
 * the left and hands the right end to paintTrailing(). Colours and font weights follow from the
 * stored row, and the hover value inherited from the button base drives the background and the
 * chevron.
 */
#include "StepChecklistRow.h"

#include "ContentRow.h"
#include "KitFont.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "TextAdvance.h"
#include "TextPainter.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr qreal horizontalPadding = 10;
constexpr qreal verticalPadding = 8.5;
constexpr qreal spacing = 10;
constexpr qreal numberWidth = 14;
constexpr qreal symbolSide = 20;
} // namespace

StepChecklistRow::StepChecklistRow(QWidget *parent) : ChromeButton(Motion::easeOut(0.12), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StepChecklistRow::setRow(const ChecklistRowState &row, const QString &statusText)
{
    setTitleText(row.title);
    setAccessibleDescription(statusText);
    // An unchanged sync stops here and asks for no repaint.
    if (row == m_row && statusText == m_statusText)
        return;
    m_row = row;
    m_statusText = statusText;
    update();
}

qreal StepChecklistRow::outlineRadius() const
{
    return 8;
}

QSize StepChecklistRow::sizeHint() const
{
    // Measured in the heavier weight of the current row, so the height doesn't change when the row
    // becomes current. A 16 point line gives max(16, 20) + 2 * 8.5 = 37.
    const qreal line = QFontMetricsF(KitFont::system(13, QFont::DemiBold, language())).height();
    return QSize(320, qCeil(std::max(line, symbolSide) + 2 * verticalPadding));
}

QSize StepChecklistRow::minimumSizeHint() const
{
    return QSize(160, sizeHint().height());
}

// The colour columns are tested in order: a current row keeps its colours even when done.
QColor StepChecklistRow::numberColor() const
{
    if (m_row.isCurrent)
        return VT::withOpacity(VT::textPrimary(), 0.86);
    return m_row.isDone ? VT::withOpacity(VT::textTertiary(), 0.65) : VT::textTertiary();
}

QColor StepChecklistRow::symbolColor() const
{
    if (m_row.isCurrent)
        return VT::textPrimary();
    return m_row.isDone ? VT::withOpacity(VT::textSecondary(), 0.85) : VT::textSecondary();
}

QColor StepChecklistRow::titleColor() const
{
    if (m_row.isCurrent)
        return VT::textPrimary();
    return VT::withOpacity(VT::textPrimary(), m_row.isDone ? 0.76 : 0.92);
}

void StepChecklistRow::paintTrailing(QPainter &painter, const QRectF &area) const
{
    const AppLanguage lang = language();
    ContentRow status(4);
    // Both kinds of grant are drawn alike; the status text alone tells them apart.
    switch (m_row.trailing()) {
    case ChecklistRowState::Trailing::grantedInSettings:
    case ChecklistRowState::Trailing::granted: {
        const QColor green = VT::withOpacity(VT::emerald(), 0.92);
        status.symbol(QStringLiteral("checkmark"), 10, green);
        status.text(m_statusText, KitFont::system(11.5, QFont::Medium, lang), green);
        break;
    }
    case ChecklistRowState::Trailing::offInList: {
        const QFont font = KitFont::system(11.5, QFont::Medium, lang);
        const qreal width = TextAdvance::width(font, m_statusText) + 1;
        const QRectF text(area.right() - width, area.top(), width, area.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(VT::amber());
        // The dot's centre is 7.5 points left of the text and its radius 2.5, which leaves a 5
        // point gap. Dot and text are drawn directly, so this case returns before the shared
        // status painting below.
        painter.drawEllipse(QPointF(text.left() - 5 - 2.5, area.center().y()), 2.5, 2.5);
        TextPainter::line(painter, text, m_statusText, font, VT::amber());
        return;
    }
    case ChecklistRowState::Trailing::current:
        status.text(m_statusText, KitFont::system(11, QFont::Medium, lang), VT::textSecondary());
        break;
    case ChecklistRowState::Trailing::chevron:
        // Opacity follows hover, from 0 at rest to 0.85, so the chevron appears under the pointer.
        status.symbol(QStringLiteral("chevron.right"), 10, VT::withOpacity(VT::textTertiary(), 0.85 * unitInterval(hoverValue())));
        break;
    }
    // The size is known once the content has been added; it is needed to align the status to the
    // right.
    const QSizeF size = status.size();
    status.paint(painter, QRectF(area.right() - size.width(), area.top(), size.width(), area.height()));
}

void StepChecklistRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppLanguage lang = language();
    const qreal hover = unitInterval(hoverValue());
    const QRectF body = QRectF(rect());

    // A current row goes from 0.08 to 0.105 on hover, another row from 0 to 0.05; at 0 nothing is
    // drawn.
    const qreal fill = m_row.isCurrent ? 0.08 + 0.025 * hover : 0.05 * hover;
    if (fill > 0)
        ShapePainter::fill(painter, body, 8, VT::white(fill));
    if (m_row.isCurrent) {
        const QRectF bar(1.5, body.center().y() - 7, 2.5, 14);
        ShapePainter::fill(painter, bar, ShapePainter::capsuleRadius(bar), m_row.isDone ? VT::emerald() : VT::white(0.88));
    }

    const QRectF content = body.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    qreal x = content.left();
    // Right-aligned in a fixed column, so that 9 and 10 end at the same edge and the symbols start
    // at the same x.
    const QRectF number(x, content.top(), numberWidth, content.height());
    TextPainter::line(painter, number, locale().toString(m_row.number),
                      KitFont::system(11, m_row.isCurrent ? QFont::DemiBold : QFont::Medium, lang), numberColor(),
                      Qt::AlignRight | Qt::AlignVCenter);
    x = number.right() + spacing;
    const QRectF symbolBox(x, content.center().y() - symbolSide / 2, symbolSide, symbolSide);
    SymbolIcon::paint(painter, symbolBox.adjusted(3.25, 3.25, -3.25, -3.25), m_row.symbol, symbolColor());
    x = symbolBox.right() + spacing;

    // The status takes its width from the right; the title what is left, at least 8 points before it.
    const QRectF trailingArea(content.right() - 160, content.top(), 160, content.height());
    // Measured at 11.5, the largest font size used for a status. The extra 16 points leave room
    // for what precedes the text, such as the dot, which reaches 10 points to its left.
    const qreal statusWidth = [&] {
        ContentRow probe(4);
        probe.text(m_statusText, KitFont::system(11.5, QFont::Medium, lang), Qt::white);
        return probe.size().width() + 16;
    }();
    paintTrailing(painter, trailingArea);
    // In a row 160 wide the title starts at x 64 and the content ends at 150; a status width of 76
    // leaves 150 - 76 - 8 - 64 = 2. A negative rest is held at 0.
    const QRectF title(x, content.top(), std::max<qreal>(0, content.right() - statusWidth - 8 - x), content.height());
    TextPainter::line(painter, title, m_row.title,
                      KitFont::system(13, m_row.isCurrent ? QFont::DemiBold : QFont::Normal, lang), titleColor());
}

} // namespace velmora
