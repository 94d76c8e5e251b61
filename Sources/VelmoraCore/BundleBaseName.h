#pragma once

#include <QString>

namespace velmora {

// The bundle's file name without its last extension ("My App.app" gives "My App"); a trailing
// slash is ignored and a name that only starts with a dot keeps it.
QString bundleBaseName(const QString &appPath);

} // namespace velmora
