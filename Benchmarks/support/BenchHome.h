#pragma once

#include <QString>

namespace velmora::bench {

// Points HOME and the XDG data and configuration folders into `folder`, so that the files the
// model keeps (configuration copy, shelf, grants) are the benchmark's and never the user's.
void useAsHome(const QString &folder);

} // namespace velmora::bench
