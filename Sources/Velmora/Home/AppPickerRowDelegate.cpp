/*
 * Lays out and paints a picker row straight from the model's row data. sizeHint and rowRect have
 * to agree: the first adds the padding and spacing that the second leaves outside the fill.
 * Painting goes from the right edge inwards, so the measured left edge of the badge decides how
 * much width the name and second line get. Scaled icons go into a cache that is filled during
 * painting, which is why it is mutable.
 */
#include "AppPickerRowDelegate.h"

#include "Blend.h"
#include "RowHoverFade.h"

#include "AppIconCache.h"
#include "AppPickerBadge.h"
#include "AppPickerListModel.h"
#include "ContentRow.h"
#include "KitFont.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velmora {

namespace {
constexpr qreal rowHeight = 49;  // 32-point icon or two text lines, 8.5 above and below
constexpr qreal cornerRadius = 10;
constexpr qreal iconSize = 32;
constexpr qreal leadingInset = 14;
constexpr qreal trailingInset = 13;
constexpr qreal chevronPoints = 10.5;
} // namespace

AppPickerRowDelegate::AppPickerRowDelegate(const AppPickerListModel &model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
    // Gives all four fonts a value before the first paint; a later call replaces them together.
    setLanguage(AppLanguage::en);
}

void AppPickerRowDelegate::setLanguage(AppLanguage language)
{
    m_nameFont = KitFont::system(13.5, QFont::DemiBold, language);
    m_subtitleFont = KitFont::system(11, QFont::Normal, language);
    m_badgeFont = KitFont::system(11.5, QFont::Medium, language);
    m_countFont = KitFont::system(11.5, QFont::Normal, language);
}

QRectF AppPickerRowDelegate::rowRect(const QRect &itemRect, int row)
{
    // The first item is taller by topPadding, so its fill starts that much lower: for an item at y
    // 0 it spans 10 to 59.
    const qreal top = itemRect.top() + (row == 0 ? topPadding : 0);
    return QRectF(itemRect.left() + horizontalPadding, top, itemRect.width() - 2 * horizontalPadding, rowHeight);
}

QSize AppPickerRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int count = m_model.rowCount();
    // A sole row is both first and last and measures 49 + 10 + 22 = 81. In a longer list the first
    // is 61, a middle one 51 and the last 71.
    const int extra = (index.row() == 0 ? topPadding : 0) + (index.row() == count - 1 ? bottomPadding : rowSpacing);
    return QSize(option.rect.width(), int(rowHeight) + extra);
}

void AppPickerRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // An index that no longer fits the model paints nothing, so row() below is only asked for a
    // row that exists.
    if (!index.isValid() || index.row() >= m_model.rowCount())
        return;
    const AppPickerRow &row = m_model.row(index.row());
    const bool highlighted = row.isKeyboardSelected;
    const qreal hover = m_hoverFade ? m_hoverFade->value(row.appPath) : 0;
    const QRectF rect = rowRect(option.rect, index.row());

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The highlight replaces the hover fill and does not add to it, though hover still shifts the
    // chevron of a highlighted row.
    if (highlighted) {
        ShapePainter::fill(*painter, rect, cornerRadius, VT::white(0.082));
        ShapePainter::strokeInside(*painter, rect, cornerRadius, VT::specularRim(false), 0.65);
        const QRectF mark(rect.left() + 4.5, rect.center().y() - 8, 2.5, 16);
        ShapePainter::fill(*painter, mark, ShapePainter::capsuleRadius(mark), VT::white(0.85));
    } else if (hover > 0) {
        ShapePainter::fill(*painter, rect, cornerRadius, VT::white(0.048 * hover));
    }

    // Icon.
    const QRectF iconBox(rect.left() + leadingInset, rect.center().y() - iconSize / 2, iconSize, iconSize);
    const QPixmap icon = rowIcon(row.appPath, painter->device() ? painter->device()->devicePixelRatioF() : 1.0);
    if (!icon.isNull()) {
        const QSizeF drawn = icon.deviceIndependentSize();
        // Drawn at its own size around the box's centre, so an icon that is not square keeps its
        // proportions.
        painter->drawPixmap(QRectF(iconBox.center() - QPointF(drawn.width(), drawn.height()) / 2, drawn), icon,
                            QRectF(icon.rect()));
    }

    // Chevron, then the badge to its left.
    const qreal lit = highlighted ? 1 : hover;
    const qreal chevronShift = 1.5 * hover;
    const QRectF chevron(rect.right() - trailingInset - chevronPoints + chevronShift,
                         rect.center().y() - chevronPoints / 2, chevronPoints, chevronPoints);
    // The inner save and restore keep the chevron's opacity from dimming the badge and the text
    // painted after it.
    painter->save();
    painter->setOpacity(Blend::mix(0.4, 0.92, lit));
    SymbolIcon::paint(*painter, chevron, QStringLiteral("chevron.right"), Blend::mix(VT::textTertiary(), VT::textPrimary(), lit));
    painter->restore();
    // The hover shift is taken out again, so the badge stays put while the chevron slides. With
    // the row's right edge at 400 the chevron rests at 376.5 and the badge ends at 364.5.
    qreal badgeLeft = chevron.left() - chevronShift - 12;
    // badgeLeft goes in as the right limit of the badge's area and comes back as the badge's left
    // edge, which the text width below depends on.
    paintBadge(*painter, QRectF(rect.left(), rect.top(), badgeLeft - rect.left(), rect.height()), row, &badgeLeft);

    // Name and second line.
    const qreal textLeft = iconBox.right() + 12;
    // A wide badge in a narrow list can leave no room; the width then stops at zero and does not
    // turn negative.
    const qreal textWidth = qMax<qreal>(0, badgeLeft - 10 - textLeft);
    const qreal nameHeight = QFontMetricsF(m_nameFont).height();
    const qreal subtitleHeight = row.subtitle.isEmpty() ? 0 : QFontMetricsF(m_subtitleFont).height();
    // The gap of 2 counts only with a second line, so a name on its own sits in the row's vertical
    // middle.
    const qreal blockHeight = nameHeight + (row.subtitle.isEmpty() ? 0 : 2 + subtitleHeight);
    const qreal top = rect.center().y() - blockHeight / 2;
    TextPainter::line(*painter, QRectF(textLeft, top, textWidth, nameHeight), row.appName, m_nameFont, VT::textPrimary());
    if (!row.subtitle.isEmpty()) {
        TextPainter::line(*painter, QRectF(textLeft, top + nameHeight + 2, textWidth, subtitleHeight), row.subtitle,
                          m_subtitleFont, VT::textTertiary());
    }
    painter->restore();
}

QPixmap AppPickerRowDelegate::rowIcon(const QString &appPath, qreal devicePixelRatio) const
{
    // The ratio is part of the key, so the same app on a screen with another scale gets its own
    // sharp pixmap.
    const QString key = appPath + QLatin1Char('@') + QString::number(devicePixelRatio);
    if (const QPixmap *kept = m_icons.object(key))
        return *kept;
    const QImage icon = AppIconCache::shared().icon(appPath);
    // A missing icon is not cached: the row is painted without one and the next paint asks again.
    if (icon.isNull())
        return {};
    QSizeF drawn = icon.deviceIndependentSize();
    drawn.scale(iconSize, iconSize, Qt::KeepAspectRatio);
    // Scaled in device pixels: at ratio 2 a square icon becomes 64 by 64, and the ratio set below
    // makes it draw as 32 points.
    const QSize pixels = (drawn * devicePixelRatio).toSize();
    auto *scaled = new QPixmap(QPixmap::fromImage(icon.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    scaled->setDevicePixelRatio(devicePixelRatio);
    // The cache owns the pixmap from here. Each one costs 1 against a limit of 256, so the insert
    // cannot drop the new entry and it may still be read below.
    m_icons.insert(key, scaled);
    return *scaled;
}

void AppPickerRowDelegate::paintBadge(QPainter &painter, const QRectF &area, const AppPickerRow &row, qreal *left) const
{
    const QString text = row.badgeText();
    ContentRow content(4);
    QColor fill = Qt::transparent;
    QMarginsF padding;
    switch (AppPickerBadge::kind(row.doneCount, row.totalCount)) {
    case AppPickerBadge::Kind::allConfigured:
        content.symbol(QStringLiteral("checkmark.circle.fill"), 12, VT::emerald()).text(text, m_badgeFont, VT::emerald());
        fill = VT::withOpacity(VT::emerald(), 0.14);
        padding = QMarginsF(8, 3.5, 8, 3.5);
        break;
    // This kind has no capsule: the fill stays transparent and the padding zero, so its words end
    // right at the area's edge.
    case AppPickerBadge::Kind::permissionCount:
        content.text(text, m_countFont, VT::textTertiary());
        break;
    case AppPickerBadge::Kind::partial:
        content.symbol(QStringLiteral("checkmark"), 9.5, VT::emerald()).text(text, m_badgeFont, VT::textSecondary());
        fill = VT::white(0.07);
        padding = QMarginsF(8, 3, 8, 3);
        break;
    }
    // Content 60 wide with 8 of padding on both sides makes a capsule of 76; in an area ending at
    // 364.5 its left edge, handed back to paint, is 288.5.
    const QSizeF size = content.size().grownBy(padding);
    const QRectF capsule(area.right() - size.width(), area.center().y() - size.height() / 2, size.width(), size.height());
    if (fill.alpha() > 0)
        ShapePainter::fill(painter, capsule, ShapePainter::capsuleRadius(capsule), fill);
    content.paint(painter, capsule.marginsRemoved(padding));
    *left = capsule.left();
}

} // namespace velmora
