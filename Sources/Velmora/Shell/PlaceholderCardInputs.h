#pragma once

#include "HeroAppDragCardInputs.h"

namespace velmora {

class AppModel;
struct PermissionDefinition;

// What the placeholder guide hands its drag card on every refill, read from the model as the real
// screen will: the card for one application and one step.
namespace PlaceholderCardInputs {

// Marked granted, or its switch read as on.
bool isGranted(const AppModel &model, const QString &permissionID, const QString &appPath);

HeroAppDragCardInputs guideCard(const AppModel &model, const QString &appPath, const QString &appName,
                                const PermissionDefinition &definition);

} // namespace PlaceholderCardInputs
} // namespace velmora
