/*
 * Derives one state from the inputs and the card's own view state, and lays out and draws the card
 * from it. New inputs, an unlock and an accepted re-drag change what it is derived from and then
 * call applyState(), which updates the child widgets, the flags and the drag region before placing
 * them. The grip, icon, badge and re-drag button are child widgets; the name, cue, pills and drag
 * handle are painted. Both sides take their rectangles from geometryFor(), which keeps them
 * aligned.
 */
#include "HeroAppDragCard.h"

#include "AnimatedFlag.h"
#include "AppIconView.h"
#include "AppLanguageEnvironment.h"
#include "Blend.h"
#include "DragGripDots.h"
#include "KitFont.h"
#include "MultiAppDragRegionView.h"
#include "PlainText.h"
#include "RedragButton.h"
#include "ShapePainter.h"
#include "SymbolView.h"
#include "TextAdvance.h"
#include "TextPainter.h"
#include "TwoToneSymbol.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr qreal columnSpacing = 3.5;
constexpr qreal pillGap = 6;

// The sizes that differ between a pinned card and a full one; the pinned set is smaller
// throughout.
struct Metrics {
    qreal height, spacing, padH, padV, gripDot, iconSide, badgeSide, namePoints, cuePoints;
};

// Height, padding and icon belong together: pinned, 88 less twice 14 leaves 60 for an icon of 48;
// otherwise 100 less twice 18 leaves 64 for one of 54.
Metrics metricsFor(bool pinned)
{
    if (pinned)
        return {88, 13, 16, 14, 2.3, 48, 15, 15.5, 11.5};
    return {100, 16, 20, 18, 2.5, 54, 17, 16.5, 12.5};
}

const DragHandle::Metrics handleMetrics{11.5, 5, QMarginsF(11, 6, 11, 6), QMarginsF(6, 4, 6, 4)};

// The corner badge: its mark white on the filled shape in the badge's colour.
class CornerBadge : public SymbolView {
public:
    explicit CornerBadge(QWidget *parent) : SymbolView(QString(), 17, VT::emerald(), parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        TwoToneSymbol::paint(painter, rect(), symbol(), color(), Qt::white);
    }
};

// Measuring and painting both use this font, so the tightened letter spacing is counted in the
// name's width.
QFont nameFont(const Metrics &m, AppLanguage lang)
{
    QFont font = KitFont::system(m.namePoints, QFont::DemiBold, lang);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    return font;
}

// The pill is as wide as its text, whatever the card's width.
CapsuleTag statusPillTag(const HeroDragCardState::Pill &pill, AppLanguage lang)
{
    const QColor color = cardTintColor(pill.tint);
    CapsuleTag tag;
    tag.content.text(pill.text.resolved(lang), KitFont::system(10, QFont::DemiBold, lang), color);
    tag.insets = QMarginsF(6.5, 2, 6.5, 2);
    tag.fill = VT::withOpacity(color, 0.16);
    return tag;
}

// Built anew for measuring and for painting; both must pass the same state and language, or the
// pill would not fit the room kept for it.
CapsuleTag lockedPillTag(const HeroDragCardState &state, AppLanguage lang)
{
    CapsuleTag tag;
    tag.content = ContentRow(4);
    tag.content.symbol(QStringLiteral("lock.fill"), 9.5, VT::emerald());
    tag.content.text(state.trailingTitle.resolved(lang), KitFont::system(11, QFont::DemiBold, lang), VT::emerald());
    tag.insets = QMarginsF(10, 5.5, 10, 5.5);
    tag.fill = VT::withOpacity(VT::emerald(), 0.13);
    tag.border = VT::withOpacity(VT::emerald(), 0.28);
    tag.borderWidth = 0.65;
    return tag;
}
} // namespace

// One layout pass in card coordinates, computed on demand and not stored, so it cannot go stale
// after a resize or a state change.
struct HeroAppDragCard::Geometry {
    Metrics m;
    QRectF grip;    // empty when locked
    QRectF icon;    // the unscaled icon square
    QRectF column;  // name and cue
    // Room for whichever trailing element the state picks: handle, locked pill or button.
    QRectF trailing;
};

HeroAppDragCard::HeroAppDragCard(const HeroAppDragCardInputs &inputs, QWidget *parent)
    : DragCardBase(Look{Spring{0.24, 0.76}, 1.1, 0.048, {VT::black(0.24), 10, 4}, {VT::black(0.44), 18, 8}}, parent),
      m_inputs(inputs), m_locked(new AnimatedFlag(this, Motion::easeOut(0.2))),
      m_opened(new AnimatedFlag(this, Motion::easeOut(0.2))),
      m_grip(new DragGripDots(VT::white(0.24), 2.5, 3.4, this)),
      m_icon(new AppIconView(inputs.appURL, 54, 10, this)),
      m_badge(new CornerBadge(this)),
      m_redrag(new RedragButton(this))
{
    // The pointer goes through these decorations to what lies beneath them.
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_grip->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_redrag, &QAbstractButton::clicked, this, &HeroAppDragCard::unlockForRedrag);
    for (AnimatedFlag *flag : {hoverFlag(), dragFlag(), m_locked})
        connect(flag, &AnimatedFlag::valueChanged, this, &HeroAppDragCard::updateLift);
    // The icon's scale follows hover and drag, so each animation step has to place the children
    // again.
    for (AnimatedFlag *flag : {hoverFlag(), dragFlag()})
        connect(flag, &AnimatedFlag::valueChanged, this, &HeroAppDragCard::placeChildren);
    m_locked->set(state().isLocked);
    m_opened->set(m_inputs.settingsOpened);
    applyState();
}

HeroAppDragCardViewState HeroAppDragCard::viewState() const
{
    return {isHovering(), isDragging(), m_unlockedForRedrag};
}

// Derived afresh on every call, so a caller needing several answers should take one copy and pass
// it on, as applyState() and paintEvent() do.
HeroDragCardState HeroAppDragCard::state() const
{
    return HeroDragCardState::derive(m_inputs, viewState(), AppLanguageEnvironment::of(this));
}

qreal HeroAppDragCard::cardHeight() const
{
    return metricsFor(m_inputs.isPinned).height;
}

void HeroAppDragCard::setInputs(const HeroAppDragCardInputs &inputs)
{
    if (inputs == m_inputs)
        return;
    // Compares the old inputs with the new ones, so it has to come before the assignment. A manual
    // unlock survives every sync that relocks() does not pick out.
    if (m_unlockedForRedrag && HeroDragCardState::relocks(m_inputs, inputs))
        m_unlockedForRedrag = false;
    m_inputs = inputs;
    applyState();
}

void HeroAppDragCard::unlockForRedrag()
{
    if (m_unlockedForRedrag)
        return;
    // Only records the wish; derive() weighs it against the inputs, and applyState() shows the
    // outcome.
    m_unlockedForRedrag = true;
    applyState();
}

void HeroAppDragCard::dragEnded(const QStringList &urls, bool accepted)
{
    // A drag that was not accepted leaves the unlock in place, so the user can try again.
    if (accepted && m_unlockedForRedrag) {
        // Relocked before the screen hears of it, so the grant it marks finds the card locked.
        m_unlockedForRedrag = false;
        applyState();
    }
    reportDragEnded(urls, accepted);
}

void HeroAppDragCard::applyState()
{
    const HeroDragCardState s = state();
    const Metrics m = metricsFor(m_inputs.isPinned);
    const AppLanguage lang = AppLanguageEnvironment::of(this);
    setFixedHeight(int(m.height));
    m_locked->set(s.isLocked);
    m_opened->set(m_inputs.settingsOpened);

    m_icon->setPath(m_inputs.appURL);
    // The dot size here and the button's title below are set before placeChildren(), because the
    // layout reads the size hints of both widgets.
    m_grip->setDotSize(m.gripDot);
    m_grip->setColor(isHovering() || isDragging() ? VT::white(0.68) : VT::white(0.24));
    m_grip->setVisible(s.isInteractive());
    m_badge->setVisible(s.cornerBadge.has_value());
    if (s.cornerBadge) {
        m_badge->setSymbol(s.cornerBadge->symbol);
        m_badge->setColor(cardTintColor(s.cornerBadge->tint));
        m_badge->setPoints(m.badgeSide);
    }
    const bool redrag = s.trailing == HeroDragCardState::Trailing::redragButton;
    m_redrag->setVisible(redrag);
    m_redrag->setTitle(s.trailingTitle.resolved(lang));
    // The help text sits on the button while that is shown and on the card while the locked pill
    // is; otherwise both tooltips are cleared.
    m_redrag->setToolTip(redrag ? PlainText::toolTip(s.help.resolved(lang)) : QString());
    setToolTip(s.trailing == HeroDragCardState::Trailing::lockedPill ? PlainText::toolTip(s.help.resolved(lang)) : QString());
    setAccessibleName(m_inputs.appName);
    setAccessibleDescription(s.cue.resolved(lang));
    // A running drag keeps its region until it ends; the end re-applies the state.
    if (!dragRegion()->isDragInProgress())
        dragRegion()->setVisible(s.isInteractive());
    placeChildren();
    updateLift();
    update();
}

HeroAppDragCard::Geometry HeroAppDragCard::geometryFor(const HeroDragCardState &s) const
{
    const AppLanguage lang = AppLanguageEnvironment::of(this);
    Geometry g{metricsFor(m_inputs.isPinned), {}, {}, {}, {}};
    const Metrics &m = g.m;
    const QRectF content = QRectF(rect()).adjusted(m.padH, m.padV, -m.padH, -m.padV);
    qreal x = content.left();
    // Without the grip everything moves left: a locked, unpinned card has its icon at 20 and its
    // text column at 20 + 54 + 16 = 90.
    if (s.isInteractive()) {
        const QSizeF grip = m_grip->sizeHint();
        g.grip = QRectF(x, content.center().y() - grip.height() / 2, grip.width(), grip.height());
        x += grip.width() + m.spacing;
    }
    g.icon = QRectF(x, content.center().y() - m.iconSide / 2, m.iconSide, m.iconSide);
    x += m.iconSide + m.spacing;

    QSizeF trailing;
    switch (s.trailing) {
    case HeroDragCardState::Trailing::dragHandle:
        // Measured with the hover and drag amounts at 0, so the text column does not shift while
        // they animate.
        trailing = DragHandle::tag(s.handle, handleMetrics, 0, 0, isDragging(), lang).size();
        break;
    case HeroDragCardState::Trailing::lockedPill:
        trailing = lockedPillTag(s, lang).size();
        break;
    case HeroDragCardState::Trailing::redragButton:
        trailing = m_redrag->sizeHint();
        break;
    }
    const RowEnd end = rowEnd(content, x, trailing, m.spacing);
    g.column = end.column;
    g.trailing = end.trailing;
    return g;
}

HeroAppDragCard::NameRow HeroAppDragCard::layoutNameRow(const QRectF &line, qreal nameWidth,
                                                        std::optional<QSizeF> pill, qreal gap)
{
    const qreal pillRoom = pill ? pill->width() + gap : 0;
    const qreal shown = qBound<qreal>(0, line.width() - pillRoom, nameWidth);
    NameRow row;
    row.name = QRectF(line.topLeft(), QSizeF(shown, line.height()));
    if (pill)
        row.pill = QRectF(QPointF(row.name.right() + gap, line.top()), QSizeF(pill->width(), line.height()));
    return row;
}

// Serves both paintEvent() and nameRow(), so the row reported is the row drawn.
HeroAppDragCard::NameRow HeroAppDragCard::nameRowFor(const HeroDragCardState &s, const Geometry &g) const
{
    const AppLanguage lang = AppLanguageEnvironment::of(this);
    const QFont name = nameFont(g.m, lang);
    const QFont cue = KitFont::system(g.m.cuePoints, QFont::Normal, lang);
    const QRectF nameLine = twoLines(g.column, name, cue, columnSpacing).first;
    std::optional<QSizeF> pill;
    if (s.statusPill)
        pill = statusPillTag(*s.statusPill, lang).size();
    // The extra unit keeps a name that just fits from being elided over a rounding difference.
    return layoutNameRow(nameLine, TextAdvance::width(name, m_inputs.appName) + 1, pill, pillGap);
}

HeroAppDragCard::NameRow HeroAppDragCard::nameRow() const
{
    const HeroDragCardState s = state();
    return nameRowFor(s, geometryFor(s));
}

void HeroAppDragCard::placeChildren()
{
    const HeroDragCardState s = state();
    const Geometry g = geometryFor(s);
    if (!g.grip.isEmpty())
        m_grip->setGeometry(g.grip.toRect());
    // Full hover enlarges the icon to 1.05 and a full drag shrinks it to 0.94, whatever the hover;
    // the locked flag takes the hover growth away.
    const qreal scale = Blend::mix(Blend::mix(1.0, 1.05, hoverFlag()->value() * (1 - m_locked->value())), 0.94, dragFlag()->value());
    m_icon->setIconSize(g.m.iconSide * scale);
    // Centred on the unscaled square, so the icon grows and shrinks in place and the text beside
    // it stays put.
    m_icon->move((g.icon.center() - QPointF(m_icon->width(), m_icon->height()) / 2).toPoint());
    const qreal badge = g.m.badgeSide;
    // Tied to the unscaled square too: the badge stands out 4 to the right and 3 below, and does
    // not move with the icon's scale.
    m_badge->setGeometry(QRectF(g.icon.right() + 4 - badge, g.icon.bottom() + 3 - badge, badge, badge).toRect());
    m_badge->raise();
    m_redrag->setGeometry(g.trailing.toRect());
    dragRegion()->setGeometry(rect());
    // Raised last, so that while it is visible the region lies over every child and a drag can
    // start anywhere on the card.
    dragRegion()->raise();
}

void HeroAppDragCard::updateLift()
{
    // The stronger of hover and drag counts, so a drag keeps the card lifted after the pointer has
    // left; a fully locked card lies flat.
    applyLift(Blend::mix(qMax(hoverFlag()->value(), dragFlag()->value()), 0.0, m_locked->value()));
}

void HeroAppDragCard::paintEvent(QPaintEvent *)
{
    const HeroDragCardState s = state();
    const Geometry g = geometryFor(s);
    const AppLanguage lang = AppLanguageEnvironment::of(this);
    const qreal hover = hoverAmount();
    const qreal locked = unitInterval(m_locked->value());
    const qreal lifted = qMax(hover, dragAmount());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Raised while draggable, a flat grey while locked; rims in the protection's tint while locked.
    paintRaisedFill(painter, 1 - locked);
    // The two fills cross-fade as the lock animates. The opacity goes back to 1 after each locked
    // layer, or the layers that follow would fade with it.
    painter.setOpacity(locked);
    ShapePainter::fill(painter, rect(), cornerRadius, VT::verticalGradient({VT::white(0.054), VT::white(0.032)}));
    painter.setOpacity(1);
    paintDotGrid(painter, hover * (1 - locked));
    // An open settings pane lights the rim; only the pointer widens it.
    paintRims(painter, 1 - locked, qMax(hover, unitInterval(m_opened->value())), isHovering());
    // Drawn over the ordinary rims, which fade out by the same amount.
    painter.setOpacity(locked);
    const QColor tint = cardTintColor(s.protectionTint);
    ShapePainter::strokeInside(painter, rect(), cornerRadius,
                               VT::verticalGradient({VT::withOpacity(tint, 0.38), VT::withOpacity(tint, 0.16), VT::withOpacity(tint, 0.10)}), 0.9);
    painter.setOpacity(1);

    // Name with its status pill, then the cue.
    const QFont name = nameFont(g.m, lang);
    const QFont cue = KitFont::system(g.m.cuePoints, QFont::Normal, lang);
    const QRectF cueLine = twoLines(g.column, name, cue, columnSpacing).second;
    const NameRow row = nameRowFor(s, g);
    TextPainter::line(painter, row.name, m_inputs.appName, name, VT::textPrimary());
    if (s.statusPill)
        statusPillTag(*s.statusPill, lang).paint(painter, row.pill);
    // Hover or drag brightens the cue only as far as the card is unlocked.
    const QColor cueColor = Blend::mix(VT::textSecondary(), VT::withOpacity(VT::textPrimary(), 0.86), lifted * (1 - locked));
    TextPainter::line(painter, cueLine, s.cue.resolved(lang), cue, cueColor);

    // The re-drag button has no branch here because it is a child widget and paints itself.
    if (s.trailing == HeroDragCardState::Trailing::dragHandle)
        DragHandle::tag(s.handle, handleMetrics, hover, dragAmount(), isDragging(), lang).paint(painter, g.trailing);
    else if (s.trailing == HeroDragCardState::Trailing::lockedPill)
        lockedPillTag(s, lang).paint(painter, g.trailing);
}

} // namespace velmora
