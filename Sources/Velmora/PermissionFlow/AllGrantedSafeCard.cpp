/*
 * Draws a status card by hand: a gradient surface with an emerald rim, a check on a tinted disc at
 * the left, and two lines of text beside it. The setters store the texts and the pinned flag and
 * ask for a repaint only when something changed. Painting derives its geometry from that state and
 * the current rectangle, so no layout is kept between paints.
 */
#include "AllGrantedSafeCard.h"

#include "AppLanguageEnvironment.h"
#include "KitFont.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velmora {

AllGrantedSafeCard::AllGrantedSafeCard(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(76);
}

void AllGrantedSafeCard::setTexts(const QString &title, const QString &subtitle)
{
    if (title == m_title && subtitle == m_subtitle)
        return;
    m_title = title;
    m_subtitle = subtitle;
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
    update();
}

void AllGrantedSafeCard::setPinned(bool pinned)
{
    if (pinned == m_pinned)
        return;
    m_pinned = pinned;
    // The same two heights stand in `sizeHint` and, for the unpinned card, in the constructor;
    // they must change together, since the vertical size is fixed.
    setFixedHeight(pinned ? 68 : 76);
    update();
}

QSize AllGrantedSafeCard::sizeHint() const
{
    return QSize(460, m_pinned ? 68 : 76);
}

void AllGrantedSafeCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = rect();
    ShapePainter::fill(painter, card, 16, VT::surfaceGradient(false));
    ShapePainter::strokeInside(painter, card, 16, VT::specularRim(false, VT::emerald()), 0.85);

    const qreal padding = m_pinned ? 14 : 18;
    const QRectF disc(padding, card.center().y() - 19, 38, 38);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VT::withOpacity(VT::emerald(), 0.16));
    painter.drawEllipse(disc);
    SymbolIcon::paint(painter, QRectF(disc.center() - QPointF(9.5, 9.5), QSizeF(19, 19)),
                      QStringLiteral("checkmark.circle.fill"), VT::emerald());

    const AppLanguage lang = AppLanguageEnvironment::of(this);
    const QFont titleFont = KitFont::system(m_pinned ? 13 : 14.5, QFont::Bold, lang);
    const QFont subtitleFont = KitFont::system(m_pinned ? 11 : 12, QFont::Normal, lang);
    const qreal left = disc.right() + 14;
    // The floor of zero keeps a very narrow card from handing the text painter a negative width.
    const qreal width = qMax<qreal>(0, card.width() - left - padding - 4);
    const qreal titleHeight = QFontMetricsF(titleFont).height();
    const qreal subtitleHeight = QFontMetricsF(subtitleFont).height();
    // Title, a 2.5 gap and subtitle are centred as one block on the disc's centre line, whatever
    // heights the language's fonts have.
    const qreal top = card.center().y() - (titleHeight + 2.5 + subtitleHeight) / 2;
    TextPainter::line(painter, QRectF(left, top, width, titleHeight), m_title, titleFont, VT::textPrimary());
    TextPainter::line(painter, QRectF(left, top + titleHeight + 2.5, width, subtitleHeight), m_subtitle, subtitleFont,
                      VT::textSecondary());
}

} // namespace velmora
