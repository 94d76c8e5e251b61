#pragma once

#include "AppModel.h"

#include <QStringList>

namespace velmora {

class LinuxPlatform;

// The model's services taken from the platform that owns them; the one place they are wired.
AppModel::Environment modelEnvironment(LinuxPlatform &platform, const QStringList &arguments);

} // namespace velmora
