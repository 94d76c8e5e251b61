/*
 * Derives the whole content of the permission stage from the model and the view's own choices of
 * roster, search and selection. build() resolves the permission, narrows the roster by the search,
 * and makes one pass over the displayed apps that fills the tiles and the batch lists together;
 * the card and the buttons are then chosen from those results, so the order of the steps matters.
 * The remaining functions are the selection and drag rules, kept free of state so that the view
 * can call them between syncs.
 */
#include "PermissionStageState.h"

#include "AppModel.h"
#include "RosterSearch.h"

#include <algorithm>

namespace velmora {

namespace {

QString headline(const AppModel &model, const PermissionStageState &state, bool hasSelection)
{
    const QList<InstalledApp> &apps = hasSelection ? state.selectedApps : state.draggablePendingDisplayedApps;
    // A single app is called by its name; the texts below take a number instead.
    if (apps.size() == 1)
        return model.t(QStringLiteral("permFlow.batchSingle"), {apps.first().name});
    // Without a selection the text depends on whether protection left some displayed apps out: 5
    // draggable of 8 displayed takes the pending text, 8 of 8 the one for all.
    const QString key = hasSelection ? QStringLiteral("permFlow.batchSelected")
                      : state.draggablePendingDisplayedApps.size() < state.displayedApps.size()
                          ? QStringLiteral("permFlow.batchPending")
                          : QStringLiteral("permFlow.batchAll");
    return model.t(key, {int(apps.size())});
}

} // namespace

std::optional<PermissionDefinition> PermissionStageState::permissionFor(const AppModel &model, const QString &permissionID)
{
    if (model.config()) {
        if (auto definition = model.config()->permission(permissionID))
            return definition;
    }
    // Reached when there is no configuration yet or it does not know the id. The result is empty
    // when there is no drag permission either, and callers must allow for that.
    const QList<PermissionDefinition> drag = model.dragPermissions();
    return drag.isEmpty() ? std::nullopt : std::optional<PermissionDefinition>(drag.first());
}

PermissionStageState PermissionStageState::build(const AppModel &model, const QString &permissionID,
                                                 const PermissionStageViewState &view)
{
    PermissionStageState state;
    state.permission = permissionFor(model, permissionID);
    state.baseRoster = view.rosterScope == PermissionRosterScope::agents ? model.agentApps() : model.apps();
    state.displayedApps = RosterSearch::filter(state.baseRoster, view.searchText);
    state.selectedCount = int(view.selectedIDs.size());

    const std::optional<PermissionDefinition> &perm = state.permission;
    // Starts out false without a permission or with nothing on show, so an empty list never counts
    // as fully granted.
    bool allGranted = perm && !state.displayedApps.isEmpty();
    // Starts out true even for an empty list; the emptiness test is made where the result is used,
    // further down.
    bool allSelected = true;
    state.tiles.reserve(state.displayedApps.size());
    for (const InstalledApp &app : state.displayedApps) {
        StageTileState tile;
        tile.app = app;
        tile.id = app.id();
        tile.isSelected = view.selectedIDs.contains(tile.id);
        allSelected = allSelected && tile.isSelected;
        if (perm) {
            // Either source is enough: the status last read from the system, or the mark kept by
            // the model.
            tile.isGranted = model.liveStatus(perm->id, tile.id) == LivePermissionStatus::enabled
                          || model.grants().isMarked(perm->id, tile.id);
            tile.dragProtection = model.dragProtection(perm->id, tile.id);
        }
        allGranted = allGranted && tile.isGranted;
        // A protected app stays out of the default batch, but the next branch still admits it when
        // the user has selected it, and counts it for the warning.
        if (!tile.dragProtection)
            state.draggablePendingDisplayedApps.append(app);
        if (tile.isSelected) {
            state.selectedApps.append(app);
            if (tile.dragProtection)
                ++state.selectedProtectedCount;
        }
        // The tile is moved from here, so this must remain its last use in the loop.
        state.tiles.append(std::move(tile));
    }
    state.allDisplayedGranted = allGranted;

    const bool hasSelection = !view.selectedIDs.isEmpty();
    state.batchSet = state.selectedApps.isEmpty() ? state.draggablePendingDisplayedApps : state.selectedApps;
    state.batchHeadline = headline(model, state, hasSelection);
    if (state.selectedProtectedCount > 0)
        state.batchSubtitleOverride = model.t(QStringLiteral("permFlow.batchProtectedWarning"), {state.selectedProtectedCount});

    if (perm) {
        // The order of the tests matters: a permission without drag support shows the trigger card
        // even when the search matches nothing. With drag support and 3 displayed apps, all
        // protected and none selected, the batch is empty and the safe card appears; selecting one
        // of them puts it in the batch and brings the drag card with its warning.
        if (!perm->dragSupported)
            state.contentCard = ContentCard::trigger;
        else if (state.displayedApps.isEmpty())
            state.contentCard = ContentCard::none;
        else
            state.contentCard = state.batchSet.isEmpty() ? ContentCard::allGrantedSafe : ContentCard::batchDrag;
        state.showsSelectAll = perm->dragSupported && !state.displayedApps.isEmpty();
        state.allDisplayedSelected = allSelected && !state.displayedApps.isEmpty();
        state.grantedCount = model.grantedCount(perm->id, state.baseRoster);
    }

    // Lacking accessibility access outranks everything else, so the switch-on button is offered
    // even when no permission was found.
    if (!model.hasAccessibilityAccess())
        state.liveControl = LiveControl::enableButton;
    else if (perm && model.isLiveSynced(perm->id))
        state.liveControl = LiveControl::detecting;
    return state;
}

QStringList PermissionStageState::dragURLs(const QList<InstalledApp> &displayedApps, const QSet<QString> &selectedIDs,
                                           const InstalledApp &start)
{
    // Dragging an unselected tile takes that app alone and leaves the selection out of it.
    if (!selectedIDs.contains(start.id()) || selectedIDs.size() < 2)
        return {start.url};
    QStringList urls;
    // Walking the displayed list gives a stable order, which a set does not have: with A, B, C on
    // show and C and A selected, a drag from A carries A, C. Selected apps hidden by the search
    // count towards the two needed above but add no URL.
    for (const InstalledApp &app : displayedApps) {
        if (selectedIDs.contains(app.id()))
            urls.append(app.url);
    }
    return urls;
}

QSet<QString> PermissionStageState::selectAll(const QList<InstalledApp> &displayedApps, const QSet<QString> &selectedIDs)
{
    QSet<QString> displayed;
    for (const InstalledApp &app : displayedApps)
        displayed.insert(app.id());
    // With a and b on show, a selection of a and c becomes a and b, so the hidden c is dropped; a
    // selection of a, b and c becomes empty. For an empty list the test holds trivially and the
    // result is empty.
    const bool allSelected = std::all_of(displayed.cbegin(), displayed.cend(),
                                         [&](const QString &id) { return selectedIDs.contains(id); });
    return allSelected ? QSet<QString>() : displayed;
}

QSet<QString> PermissionStageState::toggled(const QSet<QString> &selectedIDs, const QString &id)
{
    QSet<QString> result = selectedIDs;
    // remove() reports whether the id was there, so one call both takes it out and tells whether
    // it has to be added.
    if (!result.remove(id))
        result.insert(id);
    return result;
}

} // namespace velmora
