#pragma once

#include "CardText.h"
#include "InstalledApp.h"
#include "PermissionDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

class AppModel;

// What the home screen shows, derived from the model. Pure: texts are keys with their arguments,
// so the state compares by what it says whatever the language.
struct HomeState {
    struct Inputs {
        QList<InstalledApp> agentApps;
        QList<InstalledApp> recentApps;
        int appCount = 0;
        QList<PermissionDefinition> dragPermissions;
        int appTriggeredCount = 0;
        std::optional<QString> configWarning;

        static Inputs of(const AppModel &model);
    };

    static constexpr int previewLimit = 4;

    // The by-app card: the first agents, or the most recent apps when the shelf is empty (app
    // identities); no apps at all shows one placeholder tile.
    QStringList previewAppPaths;
    bool showsPlaceholderTile = false;
    CardText byAppMeta;
    // The by-permission card: the first drag-capable permissions (no placeholder when none).
    QList<PermissionDefinition> previewPermissions;
    CardText byPermissionMeta;
    // Shown while set: the configuration could not be loaded as it stands.
    std::optional<QString> configWarning;

    static HomeState build(const Inputs &inputs);

    bool operator==(const HomeState &) const = default;
};

} // namespace velmora
