/*
 * Turns the model's data into the values the home screen shows. Inputs::of gathers what is needed,
 * and build works from those inputs alone, without the model.
 */
#include "HomeState.h"

#include "AppModel.h"

namespace velmora {

HomeState::Inputs HomeState::Inputs::of(const AppModel &model)
{
    Inputs inputs;
    inputs.agentApps = model.agentApps();
    inputs.recentApps = model.recentApps();
    inputs.appCount = int(model.apps().size());
    inputs.dragPermissions = model.dragPermissions();
    inputs.appTriggeredCount = int(model.appTriggeredPermissions().size());
    inputs.configWarning = model.configWarning();
    return inputs;
}

HomeState HomeState::build(const Inputs &inputs)
{
    HomeState state;
    // Recent apps are used only when there are no agent apps; the two lists are never mixed.
    const QList<InstalledApp> &preview = inputs.agentApps.isEmpty() ? inputs.recentApps : inputs.agentApps;
    for (const InstalledApp &app : preview.first(std::min<qsizetype>(previewLimit, preview.size())))
        state.previewAppPaths.append(app.id());
    state.showsPlaceholderTile = state.previewAppPaths.isEmpty();
    // Without agent apps the line counts all apps, not the previewed recent ones: 3 recent out of
    // 40 gives 40.
    state.byAppMeta = inputs.agentApps.isEmpty()
        ? CardText{QStringLiteral("home.byAppMetaLocal"), {QString::number(inputs.appCount)}}
        : CardText{QStringLiteral("home.byAppMetaAgents"), {QString::number(inputs.agentApps.size())}};
    state.previewPermissions = inputs.dragPermissions.first(std::min<qsizetype>(previewLimit, inputs.dragPermissions.size()));
    // App-triggered permissions are counted but not previewed: 4 drag and 3 app-triggered ones
    // give 7.
    state.byPermissionMeta = CardText{QStringLiteral("home.byPermissionMeta"),
                                      {QString::number(inputs.dragPermissions.size() + inputs.appTriggeredCount)}};
    state.configWarning = inputs.configWarning;
    return state;
}

} // namespace velmora
