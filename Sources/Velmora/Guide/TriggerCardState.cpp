/*
 * Turns a permission id, the step's status, the presence of a prompt and the app's name into what
 * the trigger card displays. Texts, tones and the body are picked by chains of conditions whose
 * order sets the precedence, with granted ahead of disabled in the list and both ahead of the
 * defaults. The result is a plain value of text keys and enums that can be compared with an
 * earlier one.
 */
#include "TriggerCardState.h"

namespace velmora {

namespace {

CardText key(const char *name, const QStringList &args = {})
{
    return {QString::fromLatin1(name), args};
}

} // namespace

TriggerCardState TriggerCardState::derive(const QString &permissionID, const GuideStepStatus &status, bool hasPrompt,
                                          const QString &appName)
{
    const bool granted = status.isGranted();
    const bool liveEnabled = status.isLiveEnabled();
    const bool disabledInList = status.isDisabledInList();
    const bool systemAdmin = permissionID == QLatin1String("systemAdministration");

    TriggerCardState state;
    // liveEnabled is tested before granted so that its more specific wording wins when a status is
    // both; the subtitle keeps the same order. An id of systemAdministration matters only when
    // none of the three states holds, and then gives guide.badgeOnDemand.
    state.capsule = liveEnabled      ? key("guide.statusSystemEnabled")
                  : granted          ? key("guide.statusEnabled")
                  : disabledInList   ? key("guide.statusOffInList")
                  : systemAdmin      ? key("guide.badgeOnDemand")
                                     : key("guide.badgeInAppTrigger");
    // There is no separate case for liveEnabled here: emerald depends on granted alone.
    state.capsuleTone = granted ? GuideTone::emerald : disabledInList ? GuideTone::amber : GuideTone::plain;

    state.subtitle = liveEnabled      ? key("guide.triggerSubLiveEnabled")
                   : granted          ? key("guide.triggerSubGranted")
                   : disabledInList   ? key("guide.triggerSubDisabledInList")
                   : systemAdmin      ? key("guide.triggerSubSystemAdmin")
                   : hasPrompt        ? key("guide.triggerSubHasPrompt")
                                      : key("guide.triggerSubManual");
    state.subtitleWarns = disabledInList;

    // A granted step offers no body even if a prompt exists, and a step switched off in the list
    // shows the callout in place of the prompt.
    state.body = granted ? Body::none
               : disabledInList ? Body::disabledCallout
               : hasPrompt ? Body::promptBox
                           : Body::manualHint;
    state.rimTint = granted ? GuideTone::emerald : disabledInList ? GuideTone::amber : GuideTone::plain;
    state.showsCheckmark = granted;

    const CardText launch = key("common.launchAppNamed", {appName});
    // With the app switched off in the list, opening the settings becomes the primary button and
    // launching the secondary one. The early return leaves copyAndLaunchCopies at false.
    if (disabledInList) {
        state.primary = {QStringLiteral("arrow.up.forward.app"), 11.5, key("common.openSettings"), Action::openSettings};
        state.secondary = {QStringLiteral("play"), 11, launch, Action::launch};
        return state;
    }
    // With a prompt and no grant this is true and the button is titled guide.copyAndLaunch; with a
    // prompt and a grant it is false and the title is the plain launch text. Both variants carry
    // Action::copyAndLaunch, so this flag, not the action, tells them apart.
    state.copyAndLaunchCopies = hasPrompt && !granted;
    state.primary = state.copyAndLaunchCopies
                      ? Button{QStringLiteral("doc.on.doc"), 11.5, key("guide.copyAndLaunch", {appName}), Action::copyAndLaunch}
                      : Button{QStringLiteral("play"), 11.5, launch, Action::copyAndLaunch};
    state.secondary = {QStringLiteral("arrow.up.forward.app"), 11.5,
                       key(granted ? "common.openSettings" : "common.viewSettings"), Action::openSettings};
    return state;
}

} // namespace velmora
