#pragma once

#include "BatchHeroDragCardInputs.h"

namespace velmora {

class AppModel;

// What the placeholder stage hands its drag card on every refill, read from the model as the real
// screen will: the card of the agents that still need the permission.
namespace PlaceholderCardInputs {

// Marked granted, or its switch read as on.
bool isGranted(const AppModel &model, const QString &permissionID, const QString &appPath);

// The agents not yet granted the permission, in the shelf's order; the headline lists their names.
BatchHeroDragCardInputs stageCard(const AppModel &model, const QString &permissionID);

} // namespace PlaceholderCardInputs
} // namespace velmora
