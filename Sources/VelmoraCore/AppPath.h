#pragma once

#include <QString>

namespace velmora {

// The identity of an application everywhere (selections, grant marks, shelf, icon cache): its
// bundle path made absolute, with "." and ".." resolved and no trailing slash. Links are kept.
QString standardizedPath(const QString &path);

} // namespace velmora
