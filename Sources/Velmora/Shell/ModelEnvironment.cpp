/*
 * Fills the model's environment with the platform's services and the launch arguments. Icon
 * prewarming goes to the shared AppIconCache instead, through a lambda that captures nothing and
 * so holds no reference to the platform.
 */
#include "ModelEnvironment.h"

#include "AppIconCache.h"
#include "LinuxPlatform.h"

namespace velmora {

AppModel::Environment modelEnvironment(LinuxPlatform &platform, const QStringList &arguments)
{
    AppModel::Environment environment;
    environment.accessibility = platform.accessibility();
    environment.pasteboard = platform.pasteboard();
    environment.appChooser = platform.appChooser();
    environment.launcher = platform.appLauncher();
    environment.scheduler = platform.scheduler();
    environment.executor = platform.executor();
    environment.arguments = arguments;
    environment.prewarmIcons = [](const QStringList &paths) { AppIconCache::shared().prewarm(paths); };
    return environment;
}

} // namespace velmora
