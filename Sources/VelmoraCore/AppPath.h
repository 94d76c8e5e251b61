#pragma once

#include <QString>
#include <QStringView>

namespace velmora {

// The identity of an application everywhere (selections, grant marks, shelf, icon cache): its
// bundle path made absolute, with "." and ".." resolved and no trailing slash. Links are kept.
QString standardizedPath(const QString &path);

// Already in that form: absolute, no empty, "." or ".." part, no trailing slash. Such a path is
// its own standardised form (and needs no copy).
bool isCleanAbsolutePath(QStringView path);

} // namespace velmora
