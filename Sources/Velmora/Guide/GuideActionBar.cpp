/*
 * Shows a footer state in two slots and reports clicks as actions. sync compares the new state
 * with the stored one to decide which slot cross-fades and whether Previous slides, starts those
 * animations from the present look, then stores the state and updates the widgets. Clicks read the
 * stored state, so they report the action of the latest sync.
 */
#include "GuideActionBar.h"

#include "EdgeSlideFade.h"
#include "FooterActionButton.h"
#include "InPlaceFade.h"
#include "KitFont.h"
#include "OneLineLabel.h"
#include "StackLayout.h"
#include "VT.h"

namespace velmora {

namespace {

constexpr double slotChangeSeconds = 0.16;

// Which row of its table a slot shows. A slot cross-fades when this changes, not when a button in
// the same row only retitles (Next after Mark and Next) or the language changes.
int leadingRow(const GuideFooterState &state)
{
    // -1 marks the hint and -2 an empty slot, so moving between a hint, a button and nothing
    // counts as a change of row.
    if (state.hint)
        return -1;
    return state.leading ? int(state.leading->action) : -2;
}

int trailingRow(const GuideFooterState &state)
{
    if (!state.trailing)
        return -2;
    const GuideFooterButton::Action action = state.trailing->action;
    // Both main buttons belong to the step's row.
    return int(action == GuideFooterButton::Action::markAndAdvance ? GuideFooterButton::Action::advance : action);
}

} // namespace

GuideActionBar::GuideActionBar(QWidget *parent)
    : VantelFooterBar(false, parent)
    , m_hint(new OneLineLabel({}, QFont(), VT::textTertiary()))
    , m_leading(new FooterActionButton({}))
    , m_previous(new FooterActionButton({}))
    , m_trailing(new FooterActionButton({}))
{
    setLeading(StackLayout::rowOf(0, {m_hint, m_leading}, Qt::AlignVCenter));
    setTrailing(StackLayout::rowOf(4, {m_previous, m_trailing}, Qt::AlignVCenter));
    // The fades work on the slot widgets, so these must have been set above first.
    m_leadingFade = new InPlaceFade(leading(), this, Motion::easeOut(slotChangeSeconds));
    m_trailingFade = new InPlaceFade(trailing(), this, Motion::easeOut(slotChangeSeconds));
    m_previousSlide = new EdgeSlideFade(m_previous, this, Motion::easeOut(slotChangeSeconds));
    connect(m_leading, &QAbstractButton::clicked, this, [this] { run(m_state.leading); });
    connect(m_previous, &QAbstractButton::clicked, this, [this] { run(m_state.previous); });
    connect(m_trailing, &QAbstractButton::clicked, this, [this] { run(m_state.trailing); });
}

void GuideActionBar::apply(FooterActionButton *button, const std::optional<GuideFooterButton> &look,
                           AppLanguage language)
{
    // A missing look only hides the button; its old title and symbol stay, so it does not go blank
    // while it leaves.
    button->setVisible(look.has_value());
    if (!look)
        return;
    button->setTitle(look->title.resolved(language));
    button->setSymbol(look->symbol);
    button->setKeycap(look->keycap);
    button->setProminent(look->prominent);
    button->setTint(look->emerald ? std::optional<QColor>(VT::emerald()) : std::nullopt);
}

void GuideActionBar::sync(const GuideFooterState &state, AppLanguage language)
{
    // The comparison needs the old m_state, so it comes before the assignment below. The first
    // sync has nothing to compare with and changes the bar without animation.
    const bool leadingChanges = m_synced && leadingRow(state) != leadingRow(m_state);
    const bool trailingChanges = m_synced && trailingRow(state) != trailingRow(m_state);
    // The fade starts from what is on screen, so it must be started before the hint or button is
    // altered.
    if (leadingChanges)
        m_leadingFade->fadeFromCurrentLook();
    if (trailingChanges)
        m_trailingFade->fadeFromCurrentLook();
    // Within the step's row Previous slides in and out; a whole new row only fades.
    const bool previousSlides = m_synced && !trailingChanges;
    m_synced = true;
    m_state = state;
    m_hint->setVisible(state.hint.has_value());
    m_hint->setTextFont(KitFont::system(11.5, QFont::Normal, language));
    m_hint->setText(state.hint ? state.hint->resolved(language) : QString());
    apply(m_leading, state.leading, language);
    // The slide is started before apply sets the button's visibility and look. When the trailing
    // row changes this is skipped, and Previous simply appears or goes as part of the slot's fade.
    if (previousSlides)
        m_previousSlide->setShown(state.previous.has_value());
    apply(m_previous, state.previous, language);
    apply(m_trailing, state.trailing, language);
}

void GuideActionBar::run(const std::optional<GuideFooterButton> &button)
{
    // An empty slot or an unset callback makes the click do nothing.
    if (button && m_onAction)
        m_onAction(button->action);
}

} // namespace velmora
