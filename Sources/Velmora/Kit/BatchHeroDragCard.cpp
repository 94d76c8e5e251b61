/*
 * Shows several apps as one draggable card: grip, overlapping icons, overflow pill, two text lines
 * and a handle. The inputs and the drag flag are turned into a state, the state into a geometry,
 * and both child placement and painting start from that geometry, so widgets and painted parts
 * line up. New inputs go through applyState, which updates the tiles and accessible texts and then
 * places the children; hover animation steps only place them again. A drag region over the whole
 * card lies above the other children.
 */
#include "BatchHeroDragCard.h"

#include "AnimatedFlag.h"
#include "AppIconView.h"
#include "AppLanguageEnvironment.h"
#include "Blend.h"
#include "DragGripDots.h"
#include "KitFont.h"
#include "MultiAppDragRegionView.h"
#include "ShapePainter.h"
#include "TextPainter.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velmora {

namespace {
constexpr qreal groupSpacing = 6;
constexpr qreal columnSpacing = 2.5;
constexpr qreal tilePadding = 2;

struct Metrics {
    qreal height, spacing, padH, padV, iconSide, iconStep, headlinePoints, subtitlePoints;
};

Metrics metricsFor(bool pinned)
{
    // The values follow the field order of Metrics. A tile is the icon plus 2 points of padding on
    // each side, so pinned tiles are 32 wide at steps of 17 and overlap by 15; the larger ones are
    // 38 at steps of 22 and overlap by 16.
    if (pinned)
        return {68, 10, 14, 11, 28, 17, 13, 11};
    return {76, 14, 18, 14, 34, 22, 14.5, 12};
}

const DragHandle::Metrics handleMetrics{11, 4.5, QMarginsF(10, 5.5, 10, 5.5), QMarginsF(5, 3.5, 5, 3.5)};

// One icon of the stack on its dark tile, or the single larger icon without a tile.
class IconTile : public QWidget {
public:
    explicit IconTile(QWidget *parent) : QWidget(parent), m_icon(new AppIconView(QString(), 34, 3, this))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // `scale` is the icon group's hover scale; the tile keeps its proportions.
    void setLook(const QString &path, qreal iconSide, bool single, qreal scale = 1)
    {
        m_single = single;
        const qreal icon = iconSide * scale;
        const qreal padding = tilePadding * scale;
        m_icon->setPath(path);
        // A lone icon also takes up the padding, so it fills the same square a tile would: 34 + 2
        // * 2 = 38. The layout therefore needs no separate case for it.
        m_icon->setIconSize(single ? icon + 2 * padding : icon);
        m_icon->setShadowRadius(single ? 6 : 3);
        // Rounded up so the scaled tile isn't cut: at a scale of 1.025, 34.85 + 4.1 = 38.95 gives
        // 39.
        const int side = qCeil(icon + 2 * padding);
        setFixedSize(side, side);
        m_icon->move(single ? QPoint(0, 0) : QPointF(padding, padding).toPoint());
        m_tileRadius = 0.28 * icon;
        update();
    }
    QString path() const { return m_icon->path(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_single)
            return;
        QPainter painter(this);
        ShapePainter::fill(painter, rect(), m_tileRadius, QColor::fromRgbF(0.088f, 0.092f, 0.104f, 1));
    }

private:
    AppIconView *m_icon;
    bool m_single = false;
    qreal m_tileRadius = 0;
};

QFont headlineFont(const Metrics &m, AppLanguage lang)
{
    QFont font = KitFont::system(m.headlinePoints, QFont::DemiBold, lang);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.15);
    return font;
}

CapsuleTag overflowPill(qsizetype count, AppLanguage lang)
{
    CapsuleTag tag;
    const QFont font = KitFont::system(11, QFont::DemiBold, lang);
    tag.content.text(QStringLiteral("+") + lang.locale().toString(count), font, VT::textSecondary());
    tag.insets = QMarginsF(6.5, 3, 6.5, 3);
    tag.fill = VT::white(0.075);
    return tag;
}
} // namespace

// Rectangles in the card's own coordinates, all at resting size. The hover scale is applied
// afterwards through scaledInGroup, so it never shifts the text column or the handle.
struct BatchHeroDragCard::Geometry {
    Metrics m;
    QRectF grip;
    QRectF stack;
    QRectF pill;  // empty without the overflow pill
    QRectF column;
    QRectF trailing;
};

BatchHeroDragCard::BatchHeroDragCard(const BatchHeroDragCardInputs &inputs, QWidget *parent)
    : DragCardBase(Look{Spring{0.24, 0.78}, 1.05, 0.045, {VT::black(0.22), 8, 3}, {VT::black(0.38), 14, 6}}, parent),
      m_inputs(inputs), m_grip(new DragGripDots(VT::white(0.24), 2.2, 3.2, this))
{
    m_grip->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hover and drag share one lift, and the stronger of the two decides, so a drag that starts
    // while hovered doesn't lift the card twice.
    for (AnimatedFlag *flag : {hoverFlag(), dragFlag()})
        connect(flag, &AnimatedFlag::valueChanged, this, [this] { applyLift(qMax(hoverFlag()->value(), dragFlag()->value())); });
    // The icons are child widgets, so each step of the hover animation has to resize and move
    // them; repainting the card alone would scale only the pill.
    connect(hoverFlag(), &AnimatedFlag::valueChanged, this, &BatchHeroDragCard::placeChildren);
    applyState();
}

// Derived afresh on each call, so there is no stored copy to keep in step with the inputs or the
// drag flag.
BatchDragCardState BatchHeroDragCard::state() const
{
    return BatchDragCardState::derive(m_inputs.apps.size(), m_inputs.isPinned, isDragging(), m_inputs.subtitleOverride,
                                      m_inputs.targetPermissionTitle);
}

// Covers every app, not just those drawn: with seven apps, four icons are visible but seven
// entries are returned.
QStringList BatchHeroDragCard::dragURLs() const
{
    QStringList urls;
    for (const InstalledApp &app : m_inputs.apps)
        urls.append(app.url);
    return urls;
}

qreal BatchHeroDragCard::cardHeight() const
{
    return metricsFor(m_inputs.isPinned).height;
}

void BatchHeroDragCard::setInputs(const BatchHeroDragCardInputs &inputs)
{
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    applyState();
}

QStringList BatchHeroDragCard::visibleIconPaths() const
{
    QStringList paths;
    // Asks whether a tile would show if the card did, so the answer is right even before the card
    // is on screen; surplus hidden tiles are skipped.
    for (const QWidget *tile : m_iconTiles)
        if (tile->isVisibleTo(this))
            paths.append(static_cast<const IconTile *>(tile)->path());
    return paths;
}

void BatchHeroDragCard::applyState()
{
    const BatchDragCardState s = state();
    const Metrics m = metricsFor(m_inputs.isPinned);
    setFixedHeight(int(m.height));
    m_grip->setColor(isHovering() || isDragging() ? VT::white(0.68) : VT::white(0.24));

    // Tiles are only ever added; those beyond the visible count are hidden and reused when the
    // count grows again.
    while (m_iconTiles.size() < s.visibleCount)
        m_iconTiles.append(new IconTile(this));
    for (qsizetype i = 0; i < m_iconTiles.size(); ++i)
        m_iconTiles[i]->setVisible(i < s.visibleCount);  // placeChildren() gives each its app and size
    // The front icon is drawn above the ones after it.
    for (qsizetype i = s.visibleCount - 1; i >= 0; --i)
        m_iconTiles[i]->raise();
    // Screen readers hear the apps it drags, then the two lines it shows.
    const AppLanguage lang = AppLanguageEnvironment::of(this);
    QStringList names;
    for (const InstalledApp &app : m_inputs.apps)
        names.append(app.name);
    setAccessibleName(lang.locale().createSeparatedList(names));
    QStringList lines{m_inputs.headline, s.subtitleText(lang)};
    // An empty headline or subtitle would otherwise leave a blank line in the description.
    lines.removeAll(QString());
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    placeChildren();
    applyLift(qMax(hoverFlag()->value(), dragFlag()->value()));
    update();
}

// Works from left to right with x as the running edge; whatever the grip, icons, pill and handle
// leave over goes to the text column.
BatchHeroDragCard::Geometry BatchHeroDragCard::geometryFor(const BatchDragCardState &s) const
{
    const AppLanguage lang = AppLanguageEnvironment::of(this);
    Geometry g{metricsFor(m_inputs.isPinned), {}, {}, {}, {}, {}};
    const Metrics &m = g.m;
    const QRectF content = QRectF(rect()).adjusted(m.padH, m.padV, -m.padH, -m.padV);
    const qreal midY = content.center().y();
    qreal x = content.left();
    const QSizeF grip = m_grip->sizeHint();
    g.grip = QRectF(x, midY - grip.height() / 2, grip.width(), grip.height());
    x += grip.width() + m.spacing;

    const qreal tile = m.iconSide + 2 * tilePadding;
    // Four icons at normal size take 22 * 3 + 38 = 104 points. No icons must give 0 explicitly, as
    // the formula would still yield 38 - 22 = 16.
    const qreal stackWidth = s.visibleCount == 0 ? 0 : m.iconStep * qreal(s.visibleCount - 1) + tile;
    g.stack = QRectF(x, midY - tile / 2, stackWidth, tile);
    x += stackWidth;
    if (s.showsOverflowPill) {
        const QSizeF pill = overflowPill(s.overflowCount, lang).size();
        g.pill = QRectF(x + groupSpacing, midY - pill.height() / 2, pill.width(), pill.height());
        x = g.pill.right();
    }
    // Without icons or a pill, the gap after the grip already separates the text, so a second one
    // is left out.
    if (stackWidth > 0 || s.showsOverflowPill)
        x += m.spacing;

    // Measured with hover and drag amounts of 0, so the text column keeps its width while those
    // animations run; only the drag flag itself, the state and the language feed into the size.
    const QSizeF trailing = DragHandle::tag(s.handle, handleMetrics, 0, 0, isDragging(), lang).size();
    const RowEnd end = rowEnd(content, x, trailing, m.spacing);
    g.column = end.column;
    g.trailing = end.trailing;
    return g;
}

qreal BatchHeroDragCard::groupScale() const
{
    return Blend::mix(1.0, 1.025, hoverFlag()->value());
}

QRectF BatchHeroDragCard::scaledInGroup(const Geometry &g, const QRectF &rect) const
{
    // Icons and pill scale about their common centre, so they grow as one group: a corner 40
    // points left of it moves to 41 at full hover. Uniting with an empty pill leaves just the
    // stack.
    const QPointF centre = g.stack.united(g.pill).center();
    const qreal scale = groupScale();
    return QRectF(centre + (rect.topLeft() - centre) * scale, rect.size() * scale);
}

void BatchHeroDragCard::placeChildren()
{
    const BatchDragCardState s = state();
    const Geometry g = geometryFor(s);
    m_grip->setGeometry(g.grip.toRect());
    const qreal tile = g.m.iconSide + 2 * tilePadding;
    for (qsizetype i = 0; i < m_iconTiles.size(); ++i) {
        auto *iconTile = static_cast<IconTile *>(m_iconTiles[i]);
        // Only visible tiles have an app behind their index; for a hidden surplus tile, apps[i]
        // could lie past the end of the list.
        if (i < s.visibleCount)
            iconTile->setLook(m_inputs.apps[i].url, g.m.iconSide, s.visibleCount == 1, groupScale());
        const QRectF unscaled(g.stack.left() + g.m.iconStep * qreal(i), g.stack.top(), tile, tile);
        iconTile->move(scaledInGroup(g, unscaled).topLeft().toPoint());
    }
    dragRegion()->setGeometry(rect());
    // Has to come after applyState has raised the tiles, otherwise they would lie above the region
    // that covers the card.
    dragRegion()->raise();
}

void BatchHeroDragCard::paintEvent(QPaintEvent *)
{
    const BatchDragCardState s = state();
    const Geometry g = geometryFor(s);
    const AppLanguage lang = AppLanguageEnvironment::of(this);
    const qreal hover = hoverAmount();
    const qreal lifted = qMax(hover, dragAmount());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintRaisedFill(painter, 1);
    paintDotGrid(painter, hover);
    paintRims(painter, 1, hover, isHovering());

    if (!g.pill.isEmpty()) {
        const QRectF pill = scaledInGroup(g, g.pill);
        painter.save();
        // The pill is painted at its resting size under a scaled painter, so its text grows
        // smoothly with the capsule instead of being laid out again at each step.
        painter.translate(pill.topLeft());
        painter.scale(groupScale(), groupScale());
        overflowPill(s.overflowCount, lang).paint(painter, QRectF(QPointF(0, 0), g.pill.size()));
        painter.restore();
    }

    const QFont headline = headlineFont(g.m, lang);
    const QFont subtitle = KitFont::system(g.m.subtitlePoints, QFont::Normal, lang);
    const auto [headlineLine, subtitleLine] = twoLines(g.column, headline, subtitle, columnSpacing);
    TextPainter::line(painter, headlineLine, m_inputs.headline, headline, VT::textPrimary());
    TextPainter::line(painter, subtitleLine, s.subtitleText(lang), subtitle,
                      Blend::mix(VT::textSecondary(), VT::withOpacity(VT::textPrimary(), 0.86), lifted));

    // Painted with the live hover and drag amounts, but inside the rectangle measured at rest.
    DragHandle::tag(s.handle, handleMetrics, hover, dragAmount(), isDragging(), lang).paint(painter, g.trailing);
}

} // namespace velmora
