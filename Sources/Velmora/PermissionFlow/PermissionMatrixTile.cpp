/*
 * Paints one permission tile from a single inputs value: icon and indicator on the top row, title
 * and subtitle below, and a progress bar on regular tiles. setInputs() stores a changed value and
 * apply() passes it on to the title, tooltip and accessible description before asking for a
 * repaint. The indicator and the progress are not stored but derived again from the counts when
 * needed, so they can't fall out of step with the inputs. The animated hover value blends the
 * colours during painting.
 */
#include "PermissionMatrixTile.h"

#include "Blend.h"
#include "HairlineBentoGrid.h"
#include "KitFont.h"
#include "PermissionVisualSpec.h"
#include "PlainText.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velmora {

namespace {

// Filled by position in metricsFor(), so a field added or moved here must be added or moved in
// both value lists there.
struct Metrics {
    qreal padH, padV, height, iconPoints, iconFrame, gap, titlePoints, subtitlePoints;
};

Metrics metricsFor(bool compact)
{
    return compact ? Metrics{14, 13, 86, 15, 19, 10, 13, 10.5} : Metrics{15, 14, 112, 16.5, 21, 12, 13.5, 11};
}

QColor toneColor(PermissionMatrixIndicator::Tone tone)
{
    switch (tone) {
    case PermissionMatrixIndicator::Tone::emerald:
        return VT::emerald();
    case PermissionMatrixIndicator::Tone::primary:
        return VT::textPrimary();
    case PermissionMatrixIndicator::Tone::faint:
        break;
    }
    return VT::textTertiary();
}

} // namespace

PermissionMatrixTile::PermissionMatrixTile(const PermissionMatrixTileInputs &inputs, QWidget *parent)
    : ChromeButton(Motion::easeOut(0.16), parent), m_inputs(inputs)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The initialiser has already stored the inputs, so setInputs() would find them equal and
    // return; apply() is called directly.
    apply();
}

void PermissionMatrixTile::setInputs(const PermissionMatrixTileInputs &inputs)
{
    if (inputs == m_inputs)
        return;
    // Must be read before m_inputs is overwritten. Of the inputs, compact alone affects
    // sizeHint(), so other changes need no new layout.
    const bool resized = inputs.compact != m_inputs.compact;
    m_inputs = inputs;
    if (resized)
        updateGeometry();
    apply();
}

PermissionMatrixIndicator PermissionMatrixTile::indicator() const
{
    return PermissionMatrixIndicator::derive(m_inputs.grantedCount, m_inputs.totalAgents, m_inputs.compact, isHovering());
}

PermissionMatrixProgress PermissionMatrixTile::progress() const
{
    return PermissionMatrixProgress::derive(m_inputs.grantedCount, m_inputs.totalAgents);
}

void PermissionMatrixTile::apply()
{
    setTitleText(m_inputs.title);
    setToolTip(PlainText::toolTip(m_inputs.helpText));
    // What the tile paints, read out: the subtitle, the agents marked, then the help text.
    QStringList description{m_inputs.englishSubtitle};
    // Derived as if the pointer were elsewhere, so the description does not depend on where it
    // happens to be. With 0 of 5 on a regular tile a hovering indicator would be an arrow without
    // text, and the count would be lost; this way it reads "0/5".
    const PermissionMatrixIndicator counts = PermissionMatrixIndicator::derive(m_inputs.grantedCount, m_inputs.totalAgents,
                                                                               m_inputs.compact, false);
    // Empty when there is nothing to count: no marks on a compact tile, or neither marks nor
    // agents.
    if (!counts.countText.isEmpty())
        description.append(counts.countText + counts.totalText);
    setAccessibleDescription(description.join(QStringLiteral(" \u00b7 ")) + QLatin1Char('\n') + m_inputs.helpText);
    update();
}

QSize PermissionMatrixTile::sizeHint() const
{
    return QSize(150, int(metricsFor(m_inputs.compact).height));
}

// The kind of indicator comes from isHovering(), which is either on or off, while the colours, the
// arrow's opacity and its offset follow the hover value passed in.
void PermissionMatrixTile::paintIndicator(QPainter &painter, const QRectF &row, qreal hover) const
{
    using Kind = PermissionMatrixIndicator::Kind;
    const PermissionMatrixIndicator s = indicator();
    const AppLanguage lang = language();
    if (s.kind == Kind::arrow) {
        // Uses the passed hover value rather than the indicator's arrowOpacity, which knows just 0
        // and 0.88. The arrow starts 2 points left of and below its place and reaches it at full
        // hover.
        const qreal opacity = Blend::mix(0, 0.88, hover);
        if (opacity <= 0.001)
            return;
        painter.save();
        painter.setOpacity(opacity);
        const QPointF offset(Blend::mix(-2, 0, hover), Blend::mix(2, 0, hover));
        SymbolIcon::paint(painter, QRectF(row.right() - 10, row.center().y() - 5, 10, 10).translated(offset),
                          QStringLiteral("arrow.up.right"), VT::textSecondary());
        painter.restore();
        return;
    }
    // Built from the right edge leftwards: the total, the count, the check mark, the dot.
    const bool covered = s.tone == PermissionMatrixIndicator::Tone::emerald && s.dot;
    qreal right = row.right();
    // Draws a text that ends at the current right edge, then moves that edge to the text's left
    // side. The calls therefore have to run from the rightmost piece to the leftmost. The extra
    // point leaves room for the fraction of a glyph at the edge.
    const auto text = [&](const QString &value, const QFont &font, const QColor &color) {
        const qreal width = QFontMetricsF(font).horizontalAdvance(value) + 1;
        TextPainter::line(painter, QRectF(right - width, row.top(), width, row.height()), value, font, color,
                          Qt::AlignRight | Qt::AlignVCenter);
        right -= width;
    };
    const QFont small = KitFont::system(10.5, QFont::Normal, lang);
    switch (s.kind) {
    case Kind::zeroRatio:
        text(s.countText + s.totalText, small, VT::withOpacity(VT::textTertiary(), 0.72));
        break;
    case Kind::ratio:
        // The total goes first because it stands rightmost: for 3 of 5, "/5" is placed at the edge
        // and "3" to the left of it.
        text(s.totalText, small,
             covered ? VT::withOpacity(VT::emerald(), 0.72) : Blend::mix(VT::textTertiary(), VT::textSecondary(), hover));
        text(s.countText, KitFont::system(11, QFont::DemiBold, lang),
             VT::withOpacity(toneColor(s.tone), Blend::mix(covered ? 0.92 : 0.86, 1, hover)));
        break;
    case Kind::count:
        text(s.countText, KitFont::system(11, QFont::DemiBold, lang), VT::emerald());
        break;
    case Kind::compactCount: {
        const QColor green = VT::withOpacity(VT::emerald(), Blend::mix(0.88, 1, hover));
        text(s.countText, KitFont::system(11, QFont::Medium, lang), green);
        // A gap of 2.5 and a mark 8.5 wide; the edge then moves past both so that a dot can
        // follow.
        right -= 2.5;
        SymbolIcon::paint(painter, QRectF(right - 8.5, row.center().y() - 4.25, 8.5, 8.5), QStringLiteral("checkmark"),
                          green);
        right -= 8.5;
        break;
    }
    case Kind::arrow:
        break;
    }
    // Relies on the edge the switch has left behind. The halo reaches 1.5 points beyond the
    // 5-point dot on each side, 8 across, and is painted first so that the solid dot lies on top.
    if (s.dot) {
        right -= 4.5;
        const QRectF dot(right - 5, row.center().y() - 2.5, 5, 5);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VT::withOpacity(VT::emerald(), 0.3));
        painter.drawEllipse(dot.adjusted(-1.5, -1.5, 1.5, 1.5));
        painter.setBrush(VT::emerald());
        painter.drawEllipse(dot);
        painter.restore();
    }
}

void PermissionMatrixTile::paintEvent(QPaintEvent *)
{
    const Metrics m = metricsFor(m_inputs.compact);
    const qreal hover = unitInterval(hoverValue());
    const AppLanguage lang = language();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hover > 0.001) {
        painter.save();
        // The panel's outline is in the grid's coordinates, so it is shifted by the tile's own
        // position. For a tile at x 151 the panel's left edge lies at -151. Without the clip the
        // hover fill of a corner tile would cover the panel's rounded corners. This works while
        // the tile is a direct child of the grid.
        if (auto *grid = qobject_cast<HairlineBentoGrid *>(parentWidget()))
            painter.setClipPath(grid->panelShape().translated(-pos()));
        painter.fillRect(rect(), VT::white(0.052 * hover));
        painter.restore();
    }

    const QRectF content = QRectF(rect()).adjusted(m.padH, m.padV, -m.padH, -m.padV);
    const QRectF top(content.left(), content.top(), content.width(), m.iconFrame);
    const PermissionVisualSpec spec = PermissionVisualSpec::spec(m_inputs.permission.id, m_inputs.permission.symbolName());
    const QColor iconColor = Blend::mix(VT::white(m_inputs.grantedCount > 0 ? 0.88 : 0.7), VT::textPrimary(), hover);
    const QRectF iconFrame(top.left(), top.top(), m.iconFrame, m.iconFrame);
    SymbolIcon::paint(painter, QRectF(iconFrame.left(), iconFrame.center().y() - m.iconPoints / 2, m.iconPoints, m.iconPoints),
                      spec.symbol, iconColor);
    // The indicator gets what the icon leaves of the top row. On a regular tile 150 wide the
    // content runs from 15 to 135 and the icon frame ends at 36, so the indicator has 40 to 135.
    paintIndicator(painter, QRectF(iconFrame.right() + 4, top.top(), top.right() - iconFrame.right() - 4, top.height()),
                   hover);

    QFont titleFont = KitFont::system(m.titlePoints, QFont::DemiBold, lang);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.15);
    const QFont subtitleFont = KitFont::system(m.subtitlePoints, QFont::Normal, lang);
    // From here each line is placed from the bottom of the one before, using the real font
    // heights. The title starts at 14 + 21 + 12 = 47 on a regular tile and at 13 + 19 + 10 = 42 on
    // a compact one. The tile's height is fixed in metricsFor(), so larger fonts or gaps need a
    // larger height there.
    const qreal titleTop = top.bottom() + m.gap;
    const qreal titleHeight = QFontMetricsF(titleFont).height();
    TextPainter::line(painter, QRectF(content.left(), titleTop, content.width(), titleHeight), m_inputs.title, titleFont,
                      Blend::mix(VT::textPrimary(), Qt::white, hover));
    const qreal subtitleTop = titleTop + titleHeight + 3;
    const qreal subtitleHeight = QFontMetricsF(subtitleFont).height();
    TextPainter::line(painter, QRectF(content.left(), subtitleTop, content.width(), subtitleHeight), m_inputs.englishSubtitle,
                      subtitleFont, Blend::mix(VT::textTertiary(), VT::textSecondary(), hover));

    if (!m_inputs.compact) {
        const QRectF bar(content.left(), subtitleTop + subtitleHeight + 11, content.width(), 2);
        ShapePainter::fill(painter, bar, 1, VT::white(Blend::mix(0.055, 0.1, hover)));
        // The fill is painted over the faint track. In a bar 120 wide, 3 of 4 agents give 90
        // points in white; 4 of 4 fill it in emerald. With no marks or no agents the track stays
        // empty.
        const PermissionMatrixProgress fill = progress();
        if (fill.hasFill) {
            const QColor colour = fill.complete ? VT::withOpacity(VT::emerald(), Blend::mix(0.84, 0.96, hover))
                                                : VT::white(Blend::mix(0.44, 0.68, hover));
            ShapePainter::fill(painter, QRectF(bar.left(), bar.top(), fill.fillWidth(bar.width()), bar.height()), 1, colour);
        }
    }
}

qreal PermissionMatrixTile::outlineRadius() const
{
    return 10;
}

} // namespace velmora
