#include "PlaceholderCardInputs.h"

#include "AppModel.h"
#include "PermissionVisualSpec.h"

namespace velmora::PlaceholderCardInputs {

namespace {

QColor accentOf(const AppModel &model, const QString &permissionID)
{
    const auto definition = model.config() ? model.config()->permission(permissionID) : std::nullopt;
    const QString fallbackSymbol = definition ? definition->symbolName() : QStringLiteral("lock.shield");
    return PermissionVisualSpec::spec(permissionID, fallbackSymbol).accent;
}

} // namespace

bool isGranted(const AppModel &model, const QString &permissionID, const QString &appPath)
{
    return model.liveStatus(permissionID, appPath) == LivePermissionStatus::enabled
        || model.grants().isMarked(permissionID, appPath);
}

BatchHeroDragCardInputs stageCard(const AppModel &model, const QString &permissionID)
{
    QList<InstalledApp> pending;
    QStringList names;
    for (const InstalledApp &app : model.agentApps()) {
        if (isGranted(model, permissionID, app.url))
            continue;
        pending.append(app);
        names.append(app.name);
    }
    return {
        .apps = pending,
        .headline = names.join(QStringLiteral(", ")),
        .subtitleOverride = std::nullopt,
        .targetPermissionTitle = model.shortPaneTitle(permissionID),
        .accent = accentOf(model, permissionID),
        .isPinned = model.isPinned(),
    };
}

} // namespace velmora::PlaceholderCardInputs
