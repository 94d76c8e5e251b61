/*
 * Turns plain inputs into the content of the bottom bar without touching a widget or the model, so
 * equal inputs give equal states. The cases are tried in a fixed order: the open overview,
 * completion, no step, then the current step. Each early return leaves the remaining buttons
 * unset.
 */
#include "GuideFooterState.h"

#include "KeycapLabel.h"

namespace velmora {

namespace {

using Action = GuideFooterButton::Action;

GuideFooterButton button(const char *titleKey, const QString &symbol, const QString &keycap, bool prominent,
                         bool emerald, Action action)
{
    return {{QString::fromLatin1(titleKey), {}}, symbol, keycap, prominent, emerald, action};
}

} // namespace

GuideFooterState GuideFooterState::derive(const Inputs &in)
{
    GuideFooterState state;
    if (in.showAllSteps) {
        state.hint = CardText{QStringLiteral("guide.checklistFooterHint"), {}};
        state.trailing = button("guide.backToCurrentStep", {}, QStringLiteral("Esc"), true, false, Action::closeOverview);
        return state;
    }
    // Completion is tested before the grant, so the left button is Home there even if the current
    // step is granted.
    if (in.showingCompletion || !in.hasCurrentStep)
        state.leading = button("common.home", {}, KeycapLabel::withCommand(QStringLiteral("0")), false, false, Action::goHome);
    else if (in.currentGranted)
        state.leading = button("guide.statusEnabled", QStringLiteral("checkmark.circle.fill"), {}, false, true,
                               Action::toggleGrant);
    else
        state.leading = button("guide.skip", {}, {}, false, false, Action::skip);

    if (in.showingCompletion) {
        state.trailing = button("guide.reviewSteps", QStringLiteral("arrow.left"), {}, false, false, Action::reviewSteps);
        return state;
    }
    if (!in.hasCurrentStep)
        return state;
    // At index 0 there is no step to go back to, so previous stays unset; from index 1 on it is
    // filled.
    if (in.currentIndex > 0)
        state.previous = button("guide.previousStep", {}, QStringLiteral("←"), false, false, Action::previous);
    // Finish and Next share the action advance, as the two mark buttons share markAndAdvance, so
    // whoever handles the action has to find out by itself whether the step is the last.
    if (in.currentGranted)
        state.trailing = in.isLastStep
                           ? button("guide.finish", QStringLiteral("checkmark"), QStringLiteral("→"), true, true, Action::advance)
                           : button("guide.nextStep", {}, QStringLiteral("→"), true, true, Action::advance);
    else
        state.trailing = button(in.isLastStep ? "guide.markAndFinish" : "guide.markAndNext",
                                QStringLiteral("checkmark.circle.fill"), {}, true, true, Action::markAndAdvance);
    return state;
}

} // namespace velmora
