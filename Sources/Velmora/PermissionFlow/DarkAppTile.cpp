/*
 * Paints one application tile and routes its input. `apply` is the meeting point: new inputs, a
 * language change and a drag's start or end all lead there, and it derives the state afresh, then
 * updates the drag region, check state, tooltip and shadow and asks for a repaint. `paintEvent`
 * derives the same state again and blends it with the hover, drag and selection animations.
 * Clicks, drags and menu choices leave through the callbacks in `m_actions`; the selection shown
 * changes only when `setInputs` brings it back.
 */
#include "DarkAppTile.h"

#include "AppIconCache.h"
#include "AppModel.h"
#include "Blend.h"
#include "DarkAppTileMenu.h"
#include "DropShadow.h"
#include "KitFont.h"
#include "MultiAppDragRegionView.h"
#include "PlainText.h"
#include "ShapePainter.h"
#include "TwoToneSymbol.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>

namespace velmora {

namespace {

constexpr qreal cornerRadius = 14;

// Lengths of one tile size, in the order the two initialisers in `metricsFor` list them. A field
// added or moved here has to be added or moved in both.
struct Metrics {
    qreal iconSide, blockWidth, spacing, namePoints, nameHeight, padV, minHeight;
};

Metrics metricsFor(bool compact)
{
    return compact ? Metrics{42, 48, 6, 11.5, 30, 9, 96} : Metrics{52, 58, 8, 12.5, 34, 11, 112};
}

// The 6 is the room the icon block has beyond the icon's side, and must match `blockHeight` in
// `paintEvent`. Compact: 9 + 42 + 6 + 6 + 30 + 9 = 102; regular: 11 + 52 + 6 + 8 + 34 + 11 = 122.
// Both exceed their `minHeight` of 96 and 112, so the content sets the tile's height.
qreal contentHeight(const Metrics &m)
{
    return m.padV + m.iconSide + 6 + m.spacing + m.nameHeight + m.padV;
}

// The white rim ignores the hover; the other three blend from their resting to their hovered form.
QLinearGradient rimGradient(DarkAppTileState::Rim rim, qreal hover)
{
    const auto tinted = [hover](const QColor &tint) {
        return Blend::mix(VT::specularRim(false, tint), VT::specularRim(true, tint), hover);
    };
    switch (rim) {
    case DarkAppTileState::Rim::white:
        return VT::verticalGradient({VT::white(0.55), VT::white(0.24)});
    case DarkAppTileState::Rim::amber:
        return tinted(VT::amber());
    case DarkAppTileState::Rim::emerald:
        return tinted(VT::emerald());
    case DarkAppTileState::Rim::neutral:
        break;
    }
    return Blend::mix(VT::specularRim(false), VT::specularRim(true), hover);
}

// The name centred on at most two lines, the second elided at its end.
void paintName(QPainter &painter, const QRectF &frame, const QString &name, const QFont &font, const QColor &color)
{
    // The layout breaks the name into at most two lines at positions relative to the frame;
    // nothing is drawn until it is known whether text is left over.
    QTextLayout layout(name, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    qreal y = 0;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(frame.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        lines.append(line);
    }
    layout.endLayout();
    if (lines.isEmpty())
        return;
    painter.save();
    painter.setPen(color);
    painter.setFont(font);
    const QTextLine &last = lines.last();
    // Text remains when the second line ends before the name does. With a 30-character name whose
    // lines cover 12 and 11 characters, 12 + 11 = 23 is less than 30, so the last line is drawn
    // elided.
    const bool truncated = last.textStart() + last.textLength() < name.size();
    for (const QTextLine &line : lines) {
        if (&line == &last && truncated) {
            const QFontMetricsF metrics(font);
            // Elides everything from the last line's start, not just the part that fitted, so that
            // the ellipsis replaces the real remainder of the name.
            const QString rest = metrics.elidedText(name.mid(line.textStart()), Qt::ElideRight, frame.width());
            painter.drawText(QRectF(frame.left(), frame.top() + line.y(), frame.width(), line.height()),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, rest);
        } else {
            line.draw(&painter, frame.topLeft());
        }
    }
    painter.restore();
}

} // namespace

// The selection flag starts at the given selection, so a tile created selected shows its check at
// once instead of animating it in.
DarkAppTile::DarkAppTile(AppModel &model, const Inputs &inputs, Actions actions, QWidget *menuParent, QWidget *parent)
    : ChromeButton(Motion::spring(Spring{0.22, 0.76}), parent), m_model(model), m_inputs(inputs),
      m_actions(std::move(actions)), m_menuParent(menuParent), m_region(new MultiAppDragRegionView(this)),
      m_draggingFlag(new AnimatedFlag(this, Motion::easeOut(0.14))),
      m_selectedFlag(new AnimatedFlag(this, Motion::spring(Spring{0.22, 0.76}), inputs.tile.isSelected))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::DefaultContextMenu);

    MultiAppDragRegion region;
    region.urlsProvider = [this] { return m_actions.urlsForDrag ? m_actions.urlsForDrag() : QStringList(); };
    region.onDragStateChange = [this](bool began) {
        // `m_dragging` has to be set before `apply`, which derives the white rim from it; the flag
        // beside it only animates the icon's shrinking.
        m_dragging = began;
        m_draggingFlag->set(began);
        apply();
        emit dragStateChanged(began);
    };
    region.onClick = [this](Qt::KeyboardModifiers) {
        if (m_actions.onClick)
            m_actions.onClick();
    };
    region.onDragEnded = [this](const QStringList &urls, bool accepted) {
        if (m_actions.onDragEnded)
            m_actions.onDragEnded(urls, accepted);
    };
    m_region->assign(region);
    m_region->coverParent();
    // Without the region (a trigger permission, a locked tile) a click reaches the tile itself.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onClick)
            m_actions.onClick();
    });
    // The shadow is applied to the widget from outside `paintEvent`, so it has to follow the hover
    // animation separately.
    connect(hoverFlag(), &AnimatedFlag::valueChanged, this, &DarkAppTile::updateShadow);
    apply();
}

int DarkAppTile::heightFor(bool compact)
{
    const Metrics m = metricsFor(compact);
    return int(std::ceil(qMax(m.minHeight, contentHeight(m))));
}

QSize DarkAppTile::sizeHint() const
{
    return QSize(120, heightFor(m_inputs.compact));
}

// Computed on each call from the model, the inputs and the running drag, so there is no stored
// copy that could go stale.
DarkAppTileState DarkAppTile::state() const
{
    return DarkAppTileState::derive(m_model, m_inputs.dragSupported, m_inputs.tile.isSelected, m_inputs.tile.isGranted,
                                    m_dragging, m_inputs.tile.dragProtection);
}

void DarkAppTile::setInputs(const Inputs &inputs)
{
    if (inputs == m_inputs)
        return;
    const bool resized = inputs.compact != m_inputs.compact;
    m_inputs = inputs;
    m_selectedFlag->set(inputs.tile.isSelected);
    // Only `compact` enters the size hint, so the layout is not disturbed by changes of selection
    // or grant.
    if (resized)
        updateGeometry();
    apply();
}

void DarkAppTile::retranslate()
{
    apply();
}

void DarkAppTile::apply()
{
    const DarkAppTileState s = state();
    // A region whose drag runs stays until the drag is over, whatever the tile shows by then.
    m_region->setVisible(s.draggable || m_region->isDragInProgress());
    // Checkable comes first: `setChecked` does nothing on a button that is not checkable.
    setCheckable(m_inputs.dragSupported);
    setChecked(m_inputs.dragSupported && m_inputs.tile.isSelected);
    setTitleText(m_inputs.tile.app.name);
    setToolTip(PlainText::toolTip(s.helpText));
    updateShadow();
    update();
}

// An unselected tile rises from opacity 0.1, radius 3 and offset 1 to 0.24, 8 and 3 under the
// pointer. A selected one has equal ends in each blend, so it stays raised and the hover changes
// nothing.
void DarkAppTile::updateShadow()
{
    const qreal hover = unitInterval(hoverValue());
    const bool raised = m_inputs.tile.isSelected;
    const qreal opacity = Blend::mix(raised ? 0.24 : 0.1, 0.24, hover);
    const qreal radius = Blend::mix(raised ? 8 : 3, 8, hover);
    const qreal offset = Blend::mix(raised ? 3 : 1, 3, hover);
    DropShadow::apply(this, VT::black(opacity), radius, QPointF(0, offset));
}

void DarkAppTile::paintEvent(QPaintEvent *)
{
    const Metrics m = metricsFor(m_inputs.compact);
    const DarkAppTileState s = state();
    const qreal hover = unitInterval(hoverValue());
    const qreal dragging = unitInterval(m_draggingFlag->value());
    const QRectF card = rect();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_inputs.tile.isSelected)
        ShapePainter::fill(painter, card, cornerRadius, VT::white(0.105));
    else
        ShapePainter::fill(painter, card, cornerRadius, Blend::mix(VT::surfaceGradient(false), VT::surfaceGradient(true), hover));
    const qreal rimWidth = m_inputs.tile.isSelected || m_dragging ? 1.05 : 0.75;
    ShapePainter::strokeInside(painter, card, cornerRadius, rimGradient(s.rim, hover), rimWidth);

    // The icon block, centred at the top; the icon grows under the pointer when it can be dragged.
    const qreal blockHeight = m.iconSide + 6;
    const QRectF block((card.width() - m.blockWidth) / 2, m.padV, m.blockWidth, blockHeight);
    // Hovering enlarges a draggable regular icon to 52 * 1.07 = 55.64, still within its block of
    // 58. The drag blend is applied last, so a full drag gives 52 * 0.92 = 47.84 whatever the
    // hover.
    const qreal grow = s.draggable ? Blend::mix(1.0, 1.07, hover) : 1.0;
    const qreal scale = Blend::mix(grow, 0.92, dragging);
    const qreal side = m.iconSide * scale;
    const QRectF icon(block.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QImage image = AppIconCache::shared().icon(m_inputs.tile.id);
    if (!image.isNull()) {
        // Fits the image into the icon square by its logical size, keeping its proportions; a null
        // image leaves the square empty.
        QSizeF drawn = image.deviceIndependentSize();
        drawn.scale(icon.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(icon.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), image);
    }
    // The unscaled icon square: the check and the badge hang on it, so they stay put while the
    // icon grows or shrinks.
    const QRectF iconFrame(block.center() - QPointF(m.iconSide / 2, m.iconSide / 2), QSizeF(m.iconSide, m.iconSide));
    const qreal selected = m_selectedFlag->value();
    if (selected > 0.001) {
        // The check grows from its own centre, placed so that at its full 15 it reaches 4 past the
        // icon's right edge and 3 above its top. The size follows the raw animation value, while
        // the opacity goes through `unitInterval`.
        const qreal edge = 15 * qMax<qreal>(0.00001, selected);
        const QPointF centre = QPointF(iconFrame.right() + 4 - 7.5, iconFrame.top() - 3 + 7.5);
        painter.save();
        painter.setOpacity(unitInterval(selected));
        TwoToneSymbol::paint(painter, QRectF(centre - QPointF(edge / 2, edge / 2), QSizeF(edge, edge)),
                             QStringLiteral("checkmark.circle.fill"), VT::primaryFill(), VT::primaryInk());
        painter.restore();
    }
    if (s.badge != DarkAppTileState::Badge::none) {
        const QColor colour = s.badge == DarkAppTileState::Badge::disabledInList ? VT::amber() : VT::emerald();
        // Sits at the lower right, 4 past the icon's right edge and 2 below its bottom, so it can
        // appear together with the selection check above it.
        const QRectF badge(iconFrame.right() + 4 - 14, iconFrame.bottom() + 2 - 14, 14, 14);
        TwoToneSymbol::paint(painter, badge, DarkAppTileState::badgeSymbol(s.badge), colour, Qt::white);
    }

    const QRectF name(6, block.bottom() + m.spacing, card.width() - 12, m.nameHeight);
    paintName(painter, name, m_inputs.tile.app.name, KitFont::system(m.namePoints, QFont::Medium, language()),
              VT::textPrimary());
}

void DarkAppTile::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepting the event keeps it from travelling on to the parent, which could otherwise answer
    // the same click.
    event->accept();
    showMenu(event->globalPos());
}

void DarkAppTile::showMenu(const QPoint &globalPosition)
{
    QMenu *menu = DarkAppTileMenu::build(m_model, m_inputs.tile.app, m_inputs.tile.isGranted, m_actions.onOpenGuide,
                                         m_actions.onToggleGrant, m_menuParent ? m_menuParent : this);
    // `popup` returns at once and the menu outlives this call, so nothing local may be referred to
    // by its items.
    menu->popup(globalPosition);
}

qreal DarkAppTile::outlineRadius() const
{
    return cornerRadius;
}

} // namespace velmora
