/*
 * Keeps the last inputs and derives a fresh header state from them whenever something changes.
 * There are two ways into refresh: sync brings new inputs from the owner, and the track's
 * hoverChanged replaces just the hovered index. refresh then writes the texts, fonts and colours,
 * picks the read-out to show and hands the track its own inputs. The pinned state and the language
 * are remembered from the last sync, so a hover needs no call from the owner.
 */
#include "GuideProgressHeaderBar.h"

#include "FadeSwitch.h"
#include "GuideSegmentTrack.h"
#include "KitFont.h"
#include "OneLineLabel.h"
#include "PlainText.h"
#include "RollingTextLabel.h"
#include "StackLayout.h"
#include "TopChromeCapsuleButton.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace velmora {

namespace {

OneLineLabel *label(const QColor &color)
{
    return new OneLineLabel({}, QFont(), color);
}

// The read-out's figures roll to a new value with the step spring.
RollingTextLabel *figure(const QColor &color)
{
    return new RollingTextLabel(color, Motion::spring(VT::stepSwitchSpring()));
}

} // namespace

GuideProgressHeaderBar::GuideProgressHeaderBar(QWidget *parent)
    : QWidget(parent)
    , m_default(new QWidget)
    , m_progress(figure(VT::textPrimary()))
    , m_separator(label(VT::textTertiary()))
    , m_enabled(figure(VT::textSecondary()))
    , m_hovered(new QWidget)
    , m_position(figure(VT::textSecondary()))
    , m_hoverTitle(label(VT::textPrimary()))
    , m_hoverStatus(label(VT::textTertiary()))
    , m_toggle(new TopChromeCapsuleButton(QStringLiteral("list.bullet")))
    , m_track(new GuideSegmentTrack)
{
    // The fixed vertical policy holds the strip at its size hint, so spare height in the guide
    // goes to the other widgets.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(7);

    auto *top = new QWidget;
    auto *topRow = StackLayout::row(top, 8);
    auto *defaultRow = StackLayout::row(m_default, 6);
    defaultRow->addWidget(m_progress);
    defaultRow->addWidget(m_separator);
    defaultRow->addWidget(m_enabled);
    defaultRow->addStretch(1);
    auto *hoverRow = StackLayout::row(m_hovered, 6);
    hoverRow->addWidget(m_position);
    hoverRow->addWidget(m_hoverTitle, 1);
    hoverRow->addWidget(m_hoverStatus);
    // The switch between the default and the hover read-out fades, on the track's hover ease.
    m_readout = new FadeSwitch(m_default, m_hovered, Motion::easeOut(0.14));
    // Both read-outs share one height although their fonts differ in size, so a hover cannot make
    // the strip jump.
    m_readout->setFixedHeight(18);
    topRow->addWidget(m_readout, 1);
    topRow->addSpacing(6);
    topRow->addWidget(m_toggle);
    column->addWidget(top);
    column->addWidget(m_track);

    // The callback is looked up at the click, so it may be set after construction, replaced later
    // or left unset.
    connect(m_toggle, &QAbstractButton::clicked, this, [this] {
        if (m_onToggle)
            m_onToggle();
    });
    connect(m_track, &GuideSegmentTrack::hoverChanged, this, [this] {
        m_inputs.hoveredIndex = m_track->hover().index;
        refresh();
    });
}

void GuideProgressHeaderBar::setOnSelectStep(std::function<void(int)> onSelectStep)
{
    m_track->setOnSelectStep(std::move(onSelectStep));
}

void GuideProgressHeaderBar::sync(const GuideProgressHeaderState::Inputs &inputs, bool isPinned, AppLanguage language)
{
    m_inputs = inputs;
    // The track owns the hover, so the index that came with the inputs is overwritten. Otherwise a
    // sync while the pointer rests on a segment could switch the read-out away from it.
    m_inputs.hoveredIndex = m_track->hover().index;
    m_pinned = isPinned;
    m_language = language;
    // The track stands 2 points out on both sides, so that its outer bars, each inset by 2, line
    // up with the read-out above.
    const int side = isPinned ? 16 : 28;
    // In the window this gives 28 - 2 = 26 on each side. The top row adds its own 2 below and so
    // starts at 28, as the track's outer bars do.
    layout()->setContentsMargins(side - 2, 4, side - 2, 9);
    // Item 0 is the top row with the read-out and the toggle; it has to stay first in the column
    // for this lookup.
    layout()->itemAt(0)->widget()->setContentsMargins(2, 0, 2, 0);
    refresh();
}

void GuideProgressHeaderBar::refresh()
{
    m_state = GuideProgressHeaderState::derive(m_inputs);
    const AppLanguage lang = m_language;
    const QLocale locale = lang.locale();

    m_progress->setTextFont(KitFont::system(12, QFont::DemiBold, lang));
    // The position counts down after a step back; the granted count always counts up.
    m_progress->roll(m_state.progress.resolved(lang), !m_inputs.isForwardNavigation);
    m_separator->setTextFont(KitFont::system(11.5, QFont::Medium, lang));
    m_separator->setText(QStringLiteral("·"));
    m_enabled->setTextFont(KitFont::system(11.5, QFont::Medium, lang));
    m_enabled->roll(m_state.enabledCount.resolved(lang), false);
    m_enabled->setColor(m_state.hasEnabled ? VT::emerald() : VT::textSecondary());
    // The default read-out keeps its whole width; the room before the toggle gives way.
    for (OneLineLabel *part : std::initializer_list<OneLineLabel *>{m_progress, m_separator, m_enabled})
        part->setMinimumWidth(part->sizeHint().width());

    // Without a hover the block below is skipped, so the hover labels keep their last texts while
    // they fade out.
    m_readout->showSecond(m_state.hover.has_value());
    if (m_state.hover) {
        const GuideProgressHeaderState::HoverReadout &hover = *m_state.hover;
        m_position->setTextFont(KitFont::system(11.5, QFont::DemiBold, lang));
        // The locale writes the figures in the digits of the language. The rolling direction comes
        // from the track's hover here, not from isForwardNavigation, which describes moves between
        // steps.
        m_position->roll(QStringLiteral("%1 / %2").arg(locale.toString(hover.position), locale.toString(hover.total)),
                         m_track->hover().countingDown);
        m_hoverTitle->setTextFont(KitFont::system(12, QFont::DemiBold, lang));
        m_hoverTitle->setText(hover.title);
        // In the narrow panel a long title gives way; in the window it keeps its width.
        m_hoverTitle->setMinimumWidth(m_pinned ? 0 : m_hoverTitle->sizeHint().width());
        m_hoverStatus->setTextFont(KitFont::system(10.5, QFont::Medium, lang));
        m_hoverStatus->setText(hover.status.resolved(lang));
        m_hoverStatus->setColor(guideToneColor(hover.statusTone, VT::textTertiary()));
    }

    m_toggle->setSymbol(m_state.toggleSymbol);
    m_toggle->setTitle(m_state.toggleTitle.resolved(lang));

    // The track gets the clamped index and pillIsDone from the derived state instead of the raw
    // step index, so it marks the same step as the read-out even when the raw index is out of
    // range.
    GuideSegmentTrack::Inputs track;
    track.segments = m_inputs.segments;
    track.dragCount = m_inputs.dragCount;
    track.clampedIndex = m_state.clampedIndex;
    track.showingCompletion = m_inputs.showingCompletion;
    track.pillIsDone = m_state.pillIsDone;
    // Both text lists gain one entry per segment in the same order, so entry i belongs to segment
    // i.
    for (const GuideProgressSegment &segment : m_inputs.segments) {
        // The help text is used twice: in its tool tip form for the pointer, and as it is after
        // the status in the accessible description.
        const QString help = GuideProgressHeaderState::segmentHelp(segment).resolved(lang);
        track.helpTexts.append(PlainText::toolTip(help));
        track.accessibleDescriptions.append(GuideProgressHeaderState::hoveredStatusText(segment).resolved(lang) + QStringLiteral(". ")
                                            + help);
    }
    m_track->setInputs(track);
}

qreal GuideProgressHeaderBar::defaultReadoutOpacity() const
{
    return m_readout->opacityOf(m_default);
}

qreal GuideProgressHeaderBar::hoverReadoutOpacity() const
{
    return m_readout->opacityOf(m_hovered);
}

QStringList GuideProgressHeaderBar::readout() const
{
    // Follows the derived state, which switches at once, so during a fade this already returns the
    // texts of the incoming read-out.
    if (m_state.hover)
        return {m_position->text(), m_hoverTitle->text(), m_hoverStatus->text()};
    return {m_progress->text(), m_separator->text(), m_enabled->text()};
}

void GuideProgressHeaderBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The line is half a logical pixel high, which is exactly one device pixel at a pixel ratio of
    // 2.
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), VT::hairline());
}

} // namespace velmora
