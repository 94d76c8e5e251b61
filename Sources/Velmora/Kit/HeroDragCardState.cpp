/*
 * Turns the inputs and view state of a drag card into one finished value: lock state, tint, cue,
 * pill, badge and trailing control. derive() settles the effective protection first and sets the
 * flags from it. The helpers for the texts and symbols then read those flags from the partly
 * filled state, so they depend on that order. relocks() applies the same protection rule to two
 * sets of inputs and compares the results. Nothing is kept between calls.
 */
#include "HeroDragCardState.h"

#include "L10n.h"
#include "VT.h"

namespace velmora {

namespace {
using Kind = DragProtectionReason::Kind;

// An empty reason matches no kind, so callers need no test of their own.
bool isKind(const std::optional<DragProtectionReason> &reason, Kind kind)
{
    return reason && reason->kind() == kind;
}

CardText text(const char *key, QStringList args = {})
{
    return {QString::fromLatin1(key), std::move(args)};
}

// Needs a state whose effectiveProtection holds a value, since it is dereferenced unchecked.
// derive() calls this only when isLocked is set, which implies one.
CardText lockedCue(const HeroDragCardState &s, const HeroAppDragCardInputs &in, AppLanguage lang)
{
    switch (s.effectiveProtection->kind()) {
    case Kind::liveEnabled:
        return text("dragCard.cueLiveEnabled");
    case Kind::disabledInList:
        return text(in.isPinned ? "dragCard.cueDisabledPinned" : "dragCard.cueDisabledNormal");
    case Kind::markedGranted:
        return text("dragCard.cueMarkedGranted");
    // Leaves the switch for the one kind whose text takes an argument, the title of the covering
    // permission.
    case Kind::coveredByPermission:
        break;
    }
    const QString covering = in.coveredByTitle.value_or(L10n::tr(QStringLiteral("permission.screenRecording.shortTitle"), lang));
    return text(in.isPinned ? "dragCard.cueCoveredPinned" : "dragCard.cueCoveredNormal", {covering});
}

CardText interactiveCue(const HeroDragCardState &s, const HeroAppDragCardInputs &in, const HeroAppDragCardViewState &view,
                        AppLanguage lang)
{
    // A drag under way outranks the unlock cues. The unlock flag alone selects nothing: with no
    // covered or disabled protection behind it, the ordinary cue at the end is used.
    if (view.isDragging)
        return text("dragCard.cueDropInto", {in.targetPermissionTitle});
    if (view.unlockedForRedrag && s.isCovered)
        return text(in.isPinned ? "dragCard.cueUnlockedCoveredPinned" : "dragCard.cueUnlockedCoveredNormal",
                    {L10n::tr(QStringLiteral("permission.audioCapture.settingsSectionName"), lang)});
    if (view.unlockedForRedrag && s.isDisabledInList)
        return text("dragCard.cueUnlockedDisabled");
    return text(in.isPinned ? "dragCard.cuePinned" : "dragCard.cueNormal", {in.targetPermissionTitle});
}

// The first match wins, and the order matters because isGranted can be true together with the
// other states. A granted permission that is disabled in the list gets the amber pill, and a
// granted one that is also covered gets the plain enabled pill.
std::optional<HeroDragCardState::Pill> statusPillOf(const HeroDragCardState &s, const HeroAppDragCardInputs &in)
{
    if (s.isLiveEnabled)
        return HeroDragCardState::Pill{text("guide.statusSystemEnabled"), CardTint::emerald};
    if (s.isDisabledInList)
        return HeroDragCardState::Pill{text("dragCard.badgeInList"), CardTint::amber};
    if (in.isGranted)
        return HeroDragCardState::Pill{text("guide.statusEnabled"), CardTint::emerald};
    if (s.isCovered)
        return HeroDragCardState::Pill{text("dragCard.badgeCoveredByScreen"), CardTint::emerald};
    return std::nullopt;
}

std::optional<HeroDragCardState::Badge> cornerBadgeOf(const HeroDragCardState &s, const HeroAppDragCardInputs &in)
{
    // The grant is tested before the disabled state here, the reverse of statusPillOf(). With
    // isGranted set and a live status of disabledInList, the badge is the emerald check mark while
    // the pill is amber.
    if (in.isGranted || s.isLiveEnabled)
        return HeroDragCardState::Badge{QStringLiteral("checkmark.circle.fill"), CardTint::emerald};
    if (isKind(in.dragProtection, Kind::disabledInList)
        || (!in.dragProtection && in.liveStatus == LivePermissionStatus::disabledInList))
        return HeroDragCardState::Badge{QStringLiteral("exclamationmark.circle.fill"), CardTint::amber};
    if (s.isCovered)
        return HeroDragCardState::Badge{QStringLiteral("checkmark.shield.fill"), CardTint::emerald};
    return std::nullopt;
}

// Reads isLocked through isInteractive(), so it must run after derive() has set it. The handle
// label is filled in for locked cards too, while trailingTitle and help stay empty for interactive
// ones.
void setTrailing(HeroDragCardState &s, const HeroAppDragCardInputs &in, const HeroAppDragCardViewState &view,
                 AppLanguage lang)
{
    s.handle = DragHandle::label(view.isDragging, in.isPinned);
    if (s.isInteractive()) {
        s.trailing = HeroDragCardState::Trailing::dragHandle;
        return;
    }
    if (s.isLiveEnabled) {
        s.trailing = HeroDragCardState::Trailing::lockedPill;
        s.trailingTitle = text("common.locked");
        s.help = text("dragCard.lockedHelp");
        return;
    }
    // What remains is locked for another reason than a live switch: disabled in the list, covered,
    // or marked as granted. Each gets the button, with its own tooltip.
    s.trailing = HeroDragCardState::Trailing::redragButton;
    s.trailingTitle = text(s.isDisabledInList || s.isCovered ? "dragCard.stillDrag" : "dragCard.redrag");
    if (s.isDisabledInList)
        s.help = text("dragCard.unlockHelpDisabled");
    else if (s.isCovered)
        s.help = text("dragCard.unlockHelpCovered",
                      {L10n::tr(QStringLiteral("permission.screenRecording.title"), lang),
                       L10n::tr(QStringLiteral("permission.audioCapture.settingsSectionName"), lang)});
    else
        s.help = text("dragCard.unlockHelpMarked");
}
} // namespace

QColor cardTintColor(CardTint tint)
{
    return tint == CardTint::amber ? VT::amber() : VT::emerald();
}

std::optional<DragProtectionReason> HeroDragCardState::effectiveProtectionOf(const HeroAppDragCardInputs &inputs)
{
    // A given reason wins outright. With coveredByPermission given and a live status of enabled,
    // the result is still coveredByPermission, so isLiveEnabled stays false.
    if (inputs.dragProtection)
        return inputs.dragProtection;
    if (inputs.liveStatus == LivePermissionStatus::enabled)
        return DragProtectionReason::liveEnabled();
    if (inputs.liveStatus == LivePermissionStatus::disabledInList)
        return DragProtectionReason::disabledInList();
    if (inputs.isGranted)
        return DragProtectionReason::markedGranted();
    return std::nullopt;
}

bool HeroDragCardState::relocks(const HeroAppDragCardInputs &before, const HeroAppDragCardInputs &after)
{
    if (before.targetPermissionTitle != after.targetPermissionTitle)
        return true;
    const auto was = effectiveProtectionOf(before);
    const auto now = effectiveProtectionOf(after);
    // Both halves are needed. Staying at no protection is no change and keeps the unlock; going
    // from markedGranted to disabledInList is a change, but to neither of the two end states, so
    // it keeps the unlock too. Going from disabledInList to liveEnabled takes it back.
    return was != now && (!now || now->kind() == Kind::liveEnabled);
}

HeroDragCardState HeroDragCardState::derive(const HeroAppDragCardInputs &inputs, const HeroAppDragCardViewState &view,
                                            AppLanguage language)
{
    HeroDragCardState s;
    s.effectiveProtection = effectiveProtectionOf(inputs);
    s.isLiveEnabled = isKind(s.effectiveProtection, Kind::liveEnabled);
    s.isDisabledInList = isKind(s.effectiveProtection, Kind::disabledInList);
    // Read from the given reason alone, because the fallbacks in effectiveProtectionOf() never
    // produce a covered reason.
    s.isCovered = isKind(inputs.dragProtection, Kind::coveredByPermission);
    // No protection means no lock, and the short circuit keeps the dereference behind that test.
    // The manual unlock counts only for a reason that allows it, so a leftover flag cannot open
    // the others.
    s.isLocked = s.effectiveProtection && !(view.unlockedForRedrag && s.effectiveProtection->allowsManualUnlock());
    // Follows the protection, not the lock: a card disabled in the list stays amber after it is
    // unlocked.
    s.protectionTint = s.isDisabledInList ? CardTint::amber : CardTint::emerald;
    s.cue = s.isLocked ? lockedCue(s, inputs, language) : interactiveCue(s, inputs, view, language);
    s.statusPill = statusPillOf(s, inputs);
    s.cornerBadge = cornerBadgeOf(s, inputs);
    setTrailing(s, inputs, view, language);
    return s;
}

} // namespace velmora
