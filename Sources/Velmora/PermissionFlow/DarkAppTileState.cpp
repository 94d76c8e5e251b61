/*
 * Maps a tile's protection, grant, selection and drag to its look. `derive` settles draggability,
 * badge, rim and help text separately, each with its own order of precedence, so the badge and rim
 * need not tell the same story.
 */
#include "DarkAppTileState.h"

#include "AppModel.h"
#include "L10n.h"

namespace velmora {

namespace {

using Kind = DragProtectionReason::Kind;

// False for no protection at all, so callers need no check of their own.
bool is(const std::optional<DragProtectionReason> &protection, Kind kind)
{
    return protection && protection->kind() == kind;
}

QString helpTextFor(const AppModel &model, bool dragSupported, const std::optional<DragProtectionReason> &protection)
{
    const AppLanguage language = model.language();
    // Whether dragging is supported matters only for an unprotected app; otherwise the
    // protection's kind picks the text.
    if (!protection)
        return L10n::tr(dragSupported ? QStringLiteral("permFlow.tileHelpDrag") : QStringLiteral("permFlow.tileHelpTrigger"),
                        language);
    switch (protection->kind()) {
    case Kind::liveEnabled:
        return L10n::tr(QStringLiteral("permFlow.tileHelpLiveEnabled"), language);
    case Kind::disabledInList:
        return L10n::tr(QStringLiteral("permFlow.tileHelpDisabledInList"), language);
    case Kind::markedGranted:
        return L10n::tr(QStringLiteral("permFlow.tileHelpMarkedGranted"), language);
    case Kind::coveredByPermission: {
        // Prefers the configuration's localized title and falls back to the model's short pane
        // title when there is no configuration or it lacks that permission.
        const auto covering = model.config() ? model.config()->permission(protection->id()) : std::nullopt;
        const QString title = covering ? covering->localizedTitle(language) : model.shortPaneTitle(protection->id());
        return model.t(QStringLiteral("permFlow.tileHelpCoveredBy"), {title});
    }
    }
    return {};
}

} // namespace

DarkAppTileState DarkAppTileState::derive(const AppModel &model, bool dragSupported, bool isSelected, bool isGranted,
                                          bool isDragging, const std::optional<DragProtectionReason> &protection)
{
    DarkAppTileState state;
    state.draggable = dragSupported && !protection;
    // The grant outranks the protection here, but not in the rim below: a granted app that is
    // disabled in the list, neither selected nor dragged, gets the granted badge with an amber
    // rim.
    if (isGranted)
        state.badge = Badge::granted;
    else if (is(protection, Kind::coveredByPermission))
        state.badge = Badge::covered;
    else if (is(protection, Kind::disabledInList))
        state.badge = Badge::disabledInList;

    if (isDragging || isSelected)
        state.rim = Rim::white;
    else if (is(protection, Kind::disabledInList))
        state.rim = Rim::amber;
    else if (!isGranted && !is(protection, Kind::coveredByPermission))
        state.rim = Rim::neutral;
    else
        state.rim = Rim::emerald;
    state.helpText = helpTextFor(model, dragSupported, protection);
    return state;
}

QString DarkAppTileState::badgeSymbol(Badge badge)
{
    switch (badge) {
    case Badge::granted:
        return QStringLiteral("checkmark.circle.fill");
    case Badge::covered:
        return QStringLiteral("checkmark.shield.fill");
    case Badge::disabledInList:
        return QStringLiteral("exclamationmark.circle.fill");
    case Badge::none:
        break;
    }
    return {};
}

} // namespace velmora
