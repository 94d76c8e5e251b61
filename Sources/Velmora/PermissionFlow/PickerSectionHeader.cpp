/*
 * Paints a title, a count in a capsule and a subtitle from left to right, each starting where the
 * one before it ended plus a gap. setContent stores the three values, renews the accessible texts
 * and asks for layout and repaint. The font helpers look up the language on each call and serve
 * both sizeHint and paintEvent, so the height asked for fits the text drawn.
 */
#include "PickerSectionHeader.h"

#include "AppLanguageEnvironment.h"
#include "KitFont.h"
#include "ShapePainter.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr qreal spacing = 8;
const QMarginsF countInsets(6.5, 1.5, 6.5, 1.5);
constexpr qreal sidePadding = 2;
} // namespace

PickerSectionHeader::PickerSectionHeader(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PickerSectionHeader::setContent(const QString &title, const QString &subtitle, int count)
{
    if (title == m_title && subtitle == m_subtitle && count == m_count)
        return;
    m_title = title;
    m_subtitle = subtitle;
    m_count = count;
    setAccessibleName(title);
    // A count of 7 with the subtitle "Drag" is read as "7 · Drag".
    setAccessibleDescription(QString::number(count) + QStringLiteral(" \u00b7 ") + subtitle);
    updateGeometry();
    update();
}

QFont PickerSectionHeader::titleFont() const
{
    QFont font = KitFont::system(12, QFont::DemiBold, AppLanguageEnvironment::of(this));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

QFont PickerSectionHeader::countFont() const
{
    return KitFont::system(10.5, QFont::Medium, AppLanguageEnvironment::of(this));
}

QFont PickerSectionHeader::subtitleFont() const
{
    return KitFont::system(11.5, QFont::Normal, AppLanguageEnvironment::of(this));
}

QSize PickerSectionHeader::sizeHint() const
{
    // The row is as tall as the title or the padded count, whichever is taller; 400 is only a
    // preferred width, since the horizontal policy lets the layout stretch or shrink it.
    const qreal height = qMax(QFontMetricsF(titleFont()).height(),
                              QFontMetricsF(countFont()).height() + countInsets.top() + countInsets.bottom());
    return QSize(400, qCeil(height));
}

void PickerSectionHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal h = height();
    qreal x = sidePadding;
    const qreal titleWidth = QFontMetricsF(titleFont()).horizontalAdvance(m_title) + 1;
    TextPainter::line(painter, QRectF(x, 0, titleWidth, h), m_title, titleFont(), VT::withOpacity(VT::textPrimary(), 0.9));
    x += titleWidth + spacing;

    const QString count = QString::number(m_count);
    const QFontMetricsF countMetrics(countFont());
    const QSizeF pill(countMetrics.horizontalAdvance(count) + countInsets.left() + countInsets.right(),
                      countMetrics.height() + countInsets.top() + countInsets.bottom());
    // Centred vertically: a 16-high pill in a 20-high header starts at y = 2.
    const QRectF capsule(x, (h - pill.height()) / 2, pill.width(), pill.height());
    ShapePainter::fill(painter, capsule, ShapePainter::capsuleRadius(capsule), VT::white(0.06));
    TextPainter::line(painter, capsule.marginsRemoved(countInsets), count, countFont(), VT::textSecondary(), Qt::AlignCenter);
    x = capsule.right() + spacing;

    // The subtitle gets what is left; when title and capsule already fill the width, the clamp
    // gives 0 rather than a negative width.
    TextPainter::line(painter, QRectF(x, 0, qMax<qreal>(0, width() - sidePadding - 4 - x), h), m_subtitle, subtitleFont(),
                      VT::textTertiary());
}

} // namespace velmora
