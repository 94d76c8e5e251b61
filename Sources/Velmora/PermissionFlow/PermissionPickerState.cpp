/*
 * Turns the model into a plain value that the picker can draw, with no widget involved. build()
 * fetches the two permission lists once, has section() translate the texts and fill one tile per
 * permission, then counts over the finished tiles, so the footer numbers agree with the tiles on
 * show. columns() stands apart: it needs just a width and a tile count, and can be called again on
 * a resize without rebuilding the state.
 */
#include "PermissionPickerState.h"

#include "AppModel.h"
#include "L10n.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

PermissionPickerSection section(const AppModel &model, const QString &titleKey, const QString &subtitleKey,
                                const QList<PermissionDefinition> &permissions, bool compact)
{
    const AppLanguage lang = model.language();
    PermissionPickerSection result;
    result.title = L10n::tr(titleKey, lang);
    result.subtitle = L10n::tr(subtitleKey, lang);
    result.count = int(permissions.size());
    // Read once before the loop, as the number of agents is the same for each tile of the section.
    const int agents = int(model.agentApps().size());
    for (const PermissionDefinition &permission : permissions) {
        PermissionMatrixTileInputs tile;
        tile.permission = permission;
        tile.title = permission.localizedShortTitle(lang);
        tile.englishSubtitle = permission.localizedMatrixSubtitle(lang);
        tile.helpText = permission.localizedSystemNameNote(lang).value_or(
            permission.localizedWhy(lang).value_or(permission.localizedTitle(lang)));
        tile.grantedCount = model.grantedCount(permission.id);
        tile.totalAgents = agents;
        tile.compact = compact;
        result.tiles.append(tile);
    }
    return result;
}

} // namespace

PermissionPickerState PermissionPickerState::build(const AppModel &model)
{
    PermissionPickerState state;
    const QList<PermissionDefinition> drag = model.dragPermissions();
    const QList<PermissionDefinition> trigger = model.appTriggeredPermissions();
    state.drag = section(model, QStringLiteral("guide.sectionDrag"), QStringLiteral("permFlow.sectionDragSubtitle"), drag,
                         false);
    // With no such permissions the optional stays empty, which is what tells the view to hide the
    // whole section, header included.
    if (!trigger.isEmpty())
        state.trigger = section(model, QStringLiteral("guide.sectionTrigger"),
                                QStringLiteral("permFlow.sectionTriggerSubtitle"), trigger, true);
    state.totalPermissions = int(drag.size() + trigger.size());
    // The drag section always exists, the other may not, so its place in the list is a null
    // pointer that the loop skips.
    for (const QList<PermissionMatrixTileInputs> *tiles : {&state.drag.tiles, state.trigger ? &state.trigger->tiles : nullptr}) {
        if (!tiles)
            continue;
        state.configuredPermissions += int(std::count_if(tiles->cbegin(), tiles->cend(),
                                                         [](const PermissionMatrixTileInputs &t) { return t.grantedCount > 0; }));
    }
    state.footerTotal = model.t(QStringLiteral("permFlow.footerTotal"), {state.totalPermissions});
    if (state.configuredPermissions >= 1)
        state.footerCovered = model.t(QStringLiteral("permFlow.footerCovered"), {state.configuredPermissions});
    return state;
}

PermissionPickerState::Columns PermissionPickerState::columns(qreal width, qsizetype triggerCount)
{
    if (!(width >= 660))  // also when the width is not a number
        return {2, 2};
    // Four columns for the drag grid, while the other grid follows its tile count, held between 1
    // and 5: at width 700, no tile or one gives 1, three give 3 and eight give 5.
    return {4, triggerCount < 2 ? 1 : int(std::min<qsizetype>(triggerCount, 5))};
}

} // namespace velmora
