/*
 * Redirects by changing the process's environment, so paths looked up earlier keep the old
 * folders.
 */
#include "BenchHome.h"

#include <QtGlobal>

namespace velmora::bench {

void useAsHome(const QString &folder)
{
    qputenv("HOME", folder.toUtf8());
    qputenv("XDG_DATA_HOME", (folder + QStringLiteral("/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/config")).toUtf8());
}

} // namespace velmora::bench
