#include "HeroAppDragCard.h"

#include "AnimatedFlag.h"
#include "AppIconView.h"
#include "AppLanguageEnvironment.h"
#include "Blend.h"
#include "DragGripDots.h"
#include "DropShadow.h"
#include "KitFont.h"
#include "MicroDotGrid.h"
#include "MultiAppDragRegionView.h"
#include "PlainText.h"
#include "RedragButton.h"
#include "ShapePainter.h"
#include "SymbolView.h"
#include "TextPainter.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr qreal cornerRadius = 16;
constexpr qreal columnSpacing = 3.5;
constexpr qreal pillGap = 6;
constexpr qreal minimumSpacer = 4;

struct Metrics {
    qreal height, spacing, padH, padV, gripDot, iconSide, badgeSide, namePoints, cuePoints;
};

Metrics metricsFor(bool pinned)
{
    if (pinned)
        return {88, 13, 16, 14, 2.3, 48, 15, 15.5, 11.5};
    return {100, 16, 20, 18, 2.5, 54, 17, 16.5, 12.5};
}

const DragHandle::Metrics handleMetrics{11.5, 5, QMarginsF(11, 6, 11, 6), QMarginsF(6, 4, 6, 4)};

QFont nameFont(const Metrics &m, AppLanguage lang)
{
    QFont font = KitFont::system(m.namePoints, QFont::DemiBold, lang);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    return font;
}

CapsuleTag statusPillTag(const HeroDragCardState::Pill &pill, AppLanguage lang)
{
    const QColor color = cardTintColor(pill.tint);
    CapsuleTag tag;
    tag.content.text(pill.text.resolved(lang), KitFont::system(10, QFont::DemiBold, lang), color);
    tag.insets = QMarginsF(6.5, 2, 6.5, 2);
    tag.fill = VT::withOpacity(color, 0.16);
    return tag;
}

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

struct HeroAppDragCard::Geometry {
    Metrics m;
    QRectF grip;    // empty when locked
    QRectF icon;    // the unscaled icon square
    QRectF column;  // name and cue
    QRectF trailing;
};

HeroAppDragCard::HeroAppDragCard(const HeroAppDragCardInputs &inputs, QWidget *parent)
    : QWidget(parent), m_inputs(inputs),
      m_hover(new AnimatedFlag(this, Motion::spring(Spring{0.24, 0.76}))),
      m_dragging(new AnimatedFlag(this, Motion::spring(Spring{0.22, 0.78}))),
      m_locked(new AnimatedFlag(this, Motion::easeOut(0.2))),
      m_opened(new AnimatedFlag(this, Motion::easeOut(0.2))),
      m_grip(new DragGripDots(VT::white(0.24), 2.5, 3.4, this)),
      m_icon(new AppIconView(inputs.appURL, 54, 10, this)),
      m_badge(new SymbolView(QString(), 17, VT::emerald(), this)),
      m_redrag(new RedragButton(this)),
      m_region(new MultiAppDragRegionView(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_grip->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_redrag, &QAbstractButton::clicked, this, &HeroAppDragCard::unlockForRedrag);

    AppDragRegion region(m_inputs.appURL);
    region.urlsProvider = [this] { return QStringList{m_inputs.appURL}; };  // the latest URL, read at drag start
    region.onHoverChange = [this](bool entered) {
        HeroAppDragCardViewState view = m_view;
        view.hovering = entered;
        setViewState(view);
    };
    region.onDragStateChange = [this](bool began) {
        HeroAppDragCardViewState view = m_view;
        view.isDragging = began;
        setViewState(view);
    };
    region.onClick = [this](Qt::KeyboardModifiers) {
        if (m_onClickHint)
            m_onClickHint();
    };
    region.onDragEnded = [this](const QStringList &urls, bool accepted) { dragEnded(urls, accepted); };
    m_region->assign(region);

    for (AnimatedFlag *flag : {m_hover, m_dragging, m_locked})
        connect(flag, &AnimatedFlag::valueChanged, this, &HeroAppDragCard::updateLift);
    connect(m_dragging, &AnimatedFlag::valueChanged, this, &HeroAppDragCard::placeChildren);
    connect(m_hover, &AnimatedFlag::valueChanged, this, &HeroAppDragCard::placeChildren);

    m_locked->set(state().isLocked);
    m_opened->set(m_inputs.settingsOpened);
    applyState();
}

HeroDragCardState HeroAppDragCard::state() const
{
    return HeroDragCardState::derive(m_inputs, m_view, AppLanguageEnvironment::of(this));
}

bool HeroAppDragCard::isDragInProgress() const
{
    return m_region->isDragInProgress();
}

void HeroAppDragCard::setInputs(const HeroAppDragCardInputs &inputs)
{
    if (inputs == m_inputs)
        return;
    HeroAppDragCardViewState view = m_view;
    if (view.unlockedForRedrag && HeroDragCardState::relocks(m_inputs, inputs))
        view.unlockedForRedrag = false;
    m_inputs = inputs;
    m_view = view;
    applyState();
}

void HeroAppDragCard::unlockForRedrag()
{
    HeroAppDragCardViewState view = m_view;
    view.unlockedForRedrag = true;
    setViewState(view);
}

void HeroAppDragCard::setViewState(const HeroAppDragCardViewState &view)
{
    if (view == m_view)
        return;
    m_view = view;
    applyState();
}

void HeroAppDragCard::dragEnded(const QStringList &urls, bool accepted)
{
    if (accepted) {
        // Relocked before the screen hears of it, so the grant it marks finds the card locked.
        HeroAppDragCardViewState view = m_view;
        view.unlockedForRedrag = false;
        setViewState(view);
    }
    if (m_onDragEnded)
        m_onDragEnded(urls, accepted);
}

void HeroAppDragCard::applyState()
{
    const HeroDragCardState s = state();
    const Metrics m = metricsFor(m_inputs.isPinned);
    const AppLanguage lang = AppLanguageEnvironment::of(this);
    setFixedHeight(int(m.height));

    m_hover->set(m_view.hovering);
    m_dragging->set(m_view.isDragging);
    m_locked->set(s.isLocked);
    m_opened->set(m_inputs.settingsOpened);

    m_icon->setPath(m_inputs.appURL);
    m_grip->setDotSize(m.gripDot);
    m_grip->setColor(m_view.hovering || m_view.isDragging ? VT::white(0.68) : VT::white(0.24));
    m_grip->setVisible(s.isInteractive());
    m_badge->setVisible(s.cornerBadge.has_value());
    if (s.cornerBadge) {
        m_badge->setSymbol(s.cornerBadge->symbol);
        m_badge->setColor(cardTintColor(s.cornerBadge->tint));
        m_badge->setPoints(m.badgeSide);
    }
    m_redrag->setVisible(s.trailing == HeroDragCardState::Trailing::redragButton);
    m_redrag->setTitle(s.trailingTitle.resolved(lang));
    m_redrag->setToolTip(s.trailing == HeroDragCardState::Trailing::redragButton ? PlainText::toolTip(s.help.resolved(lang))
                                                                                  : QString());
    setToolTip(s.trailing == HeroDragCardState::Trailing::lockedPill ? PlainText::toolTip(s.help.resolved(lang)) : QString());
    setAccessibleName(m_inputs.appName);
    setAccessibleDescription(s.cue.resolved(lang));
    // A running drag keeps its region until it ends; the end re-applies the state.
    if (!m_region->isDragInProgress())
        m_region->setVisible(s.isInteractive());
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
        trailing = DragHandle::tag(s.handle, handleMetrics, 0, 0, m_view.isDragging, lang).size();
        break;
    case HeroDragCardState::Trailing::lockedPill:
        trailing = lockedPillTag(s, lang).size();
        break;
    case HeroDragCardState::Trailing::redragButton:
        trailing = m_redrag->sizeHint();
        break;
    }
    g.trailing = QRectF(content.right() - trailing.width(), content.center().y() - trailing.height() / 2,
                        trailing.width(), trailing.height());
    const qreal columnRight = g.trailing.left() - 2 * m.spacing - minimumSpacer;
    g.column = QRectF(x, content.top(), qMax<qreal>(0, columnRight - x), content.height());
    return g;
}

void HeroAppDragCard::placeChildren()
{
    const HeroDragCardState s = state();
    const Geometry g = geometryFor(s);
    if (!g.grip.isEmpty())
        m_grip->setGeometry(g.grip.toRect());
    const qreal scale = Blend::mix(Blend::mix(1.0, 1.05, m_hover->value() * (1 - m_locked->value())), 0.94, m_dragging->value());
    m_icon->setIconSize(g.m.iconSide * scale);
    m_icon->move((g.icon.center() - QPointF(m_icon->width(), m_icon->height()) / 2).toPoint());
    const qreal badge = g.m.badgeSide;
    m_badge->setGeometry(QRectF(g.icon.right() + 4 - badge, g.icon.bottom() + 3 - badge, badge, badge).toRect());
    m_badge->raise();
    m_redrag->setGeometry(g.trailing.toRect());
    m_region->setGeometry(rect());
    m_region->raise();
}

void HeroAppDragCard::updateLift()
{
    const qreal lift = unitInterval(Blend::mix(qMax(m_hover->value(), m_dragging->value()), 0.0, m_locked->value()));
    DropShadow::apply(this, Blend::mix(VT::black(0.24), VT::black(0.44), lift), Blend::mix(10, 18, lift),
                      QPointF(0, Blend::mix(4, 8, lift)));
}

QSize HeroAppDragCard::sizeHint() const
{
    return QSize(460, int(metricsFor(m_inputs.isPinned).height));
}

QSize HeroAppDragCard::minimumSizeHint() const
{
    return QSize(240, int(metricsFor(m_inputs.isPinned).height));
}

bool HeroAppDragCard::event(QEvent *event)
{
    if (AppLanguageEnvironment::isLanguageEvent(event))
        applyState();
    return QWidget::event(event);
}

void HeroAppDragCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void HeroAppDragCard::paintEvent(QPaintEvent *)
{
    const HeroDragCardState s = state();
    const Geometry g = geometryFor(s);
    const AppLanguage lang = AppLanguageEnvironment::of(this);
    const qreal hover = unitInterval(m_hover->value());
    const qreal dragging = unitInterval(m_dragging->value());
    const qreal locked = unitInterval(m_locked->value());
    const qreal lifted = qMax(hover, dragging);
    const QRectF box = rect();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fill: the raised surface while draggable, a flat grey while locked.
    painter.setOpacity(1 - locked);
    ShapePainter::fill(painter, box, cornerRadius, Blend::mix(VT::elevatedSurfaceGradient(false), VT::elevatedSurfaceGradient(true), lifted));
    painter.setOpacity(locked);
    ShapePainter::fill(painter, box, cornerRadius, VT::verticalGradient({VT::white(0.054), VT::white(0.032)}));
    painter.setOpacity(1);

    painter.save();
    painter.setClipPath(ShapePainter::roundedRect(box, cornerRadius));
    painter.setPen(Qt::NoPen);
    painter.setBrush(VT::white(Blend::mix(0.015, 0.048, hover * (1 - locked))));
    for (const QRectF &dot : MicroDotGrid::dotRects(box.size(), 16, 1.1))
        painter.drawEllipse(dot);
    painter.restore();

    // Rim: neutral, bright while dragging, in the protection's tint while locked.
    const bool rimHovered = m_view.hovering || m_inputs.settingsOpened;
    painter.setOpacity((1 - locked) * (1 - dragging));
    ShapePainter::strokeInside(painter, box, cornerRadius, Blend::mix(VT::specularRim(false), VT::specularRim(true), qMax(hover, unitInterval(m_opened->value()))),
                               rimHovered ? 0.95 : 0.8);
    painter.setOpacity((1 - locked) * dragging);
    ShapePainter::strokeInside(painter, box, cornerRadius, VT::verticalGradient({VT::white(0.58), VT::white(0.22)}), 1.1);
    painter.setOpacity(locked);
    const QColor tint = cardTintColor(s.protectionTint);
    ShapePainter::strokeInside(painter, box, cornerRadius,
                               VT::verticalGradient({VT::withOpacity(tint, 0.38), VT::withOpacity(tint, 0.16), VT::withOpacity(tint, 0.10)}), 0.9);
    painter.setOpacity(1);

    // Name with its status pill, then the cue.
    const QFont name = nameFont(g.m, lang);
    const QFont cue = KitFont::system(g.m.cuePoints, QFont::Normal, lang);
    const qreal nameHeight = QFontMetricsF(name).height();
    const qreal cueHeight = QFontMetricsF(cue).height();
    const qreal top = g.column.center().y() - (nameHeight + columnSpacing + cueHeight) / 2;
    qreal nameWidth = QFontMetricsF(name).horizontalAdvance(m_inputs.appName) + 1;
    std::optional<CapsuleTag> pill;
    if (s.statusPill)
        pill = statusPillTag(*s.statusPill, lang);
    const qreal pillWidth = pill ? pill->size().width() + pillGap : 0;
    nameWidth = qMin(nameWidth, qMax<qreal>(0, g.column.width() - pillWidth));
    TextPainter::line(painter, QRectF(g.column.left(), top, nameWidth, nameHeight), m_inputs.appName, name, VT::textPrimary());
    if (pill)
        pill->paint(painter, QRectF(g.column.left() + nameWidth + pillGap, top, pill->size().width(), nameHeight));
    const QColor cueColor = Blend::mix(VT::textSecondary(), VT::withOpacity(VT::textPrimary(), 0.86), lifted * (1 - locked));
    TextPainter::line(painter, QRectF(g.column.left(), top + nameHeight + columnSpacing, g.column.width(), cueHeight),
                      s.cue.resolved(lang), cue, cueColor);

    if (s.trailing == HeroDragCardState::Trailing::dragHandle)
        DragHandle::tag(s.handle, handleMetrics, hover, dragging, m_view.isDragging, lang).paint(painter, g.trailing);
    else if (s.trailing == HeroDragCardState::Trailing::lockedPill)
        lockedPillTag(s, lang).paint(painter, g.trailing);
}

} // namespace velmora
