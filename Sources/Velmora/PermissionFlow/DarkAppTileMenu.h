#pragma once

#include "InstalledApp.h"

#include <functional>

class QMenu;
class QWidget;

namespace velmora {

class AppModel;

// The context menu of a stage tile: the app's guide, marking or unmarking the permission,
// opening and revealing the app, and adding it to or removing it from the agents. Each item's
// object name is its text's key.
namespace DarkAppTileMenu {

// A menu owned by `parent` (the screen) that deletes itself once closed.
QMenu *build(AppModel &model, const InstalledApp &app, bool isGranted, std::function<void()> onOpenGuide,
             std::function<void()> onToggleGrant, QWidget *parent);

} // namespace DarkAppTileMenu
} // namespace velmora
