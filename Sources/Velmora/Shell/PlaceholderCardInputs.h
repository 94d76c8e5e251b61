#pragma once

#include "BatchHeroDragCardInputs.h"
#include "HeroAppDragCardInputs.h"

namespace velmora {

class AppModel;
struct PermissionDefinition;

// What the placeholder screens hand the drag cards on every refill, read from the model as the
// real screens will: the guide's card for one application and one step, and the stage's card for
// the agents that still need the permission.
namespace PlaceholderCardInputs {

// Marked granted, or its switch read as on.
bool isGranted(const AppModel &model, const QString &permissionID, const QString &appPath);

HeroAppDragCardInputs guideCard(const AppModel &model, const QString &appPath, const QString &appName,
                                const PermissionDefinition &definition);

// The agents not yet granted the permission, in the shelf's order; the headline lists their names.
BatchHeroDragCardInputs stageCard(const AppModel &model, const QString &permissionID);

} // namespace PlaceholderCardInputs
} // namespace velmora
